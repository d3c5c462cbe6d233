/*
 * Runs one login attempt at a time as a chain of callbacks, with the timer spanning the whole
 * chain. ConnectLoginServer stores the texts and either starts at once or leaves pending_ set
 * until OnServerList delivers a list. The connection's events then end the attempt through
 * OnLoginError, OnUpdateRequired or OnLoggedIn, each stopping the timer first. The reader thread
 * only produces the list; the members change on the thread that owns context_.
 */
#include "Client/ClientUI/Login/LoginRoad.h"

#include <QObject>
#include <utility>

#include "Client/ClientUI/Login/LoginWindow.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Timer.h"

TLoginRoad::TLoginRoad(corvane::TInterfacePtr<ITarnwick> socket, TSettings settings, TEvents events)
    : socket_(std::move(socket)),
      settings_(std::move(settings)),
      events_(std::move(events)),
      timer_(std::make_unique<corvane::TTimer>(nullptr)),
      context_(std::make_unique<QObject>()) {
    timer_->SetEnabled(false);
    timer_->SetInterval(LoginTimeOutMs);
    timer_->OnTimer = [this](corvane::TObject*) { OnTimeOut(); };
    // Comes last because the reader posts to context_; starting here lets the list load while the
    // user still types.
    ReadServerList();
}

TLoginRoad::~TLoginRoad() {
    // The thread holds a raw pointer to context_, so it has to finish before that object goes.
    if (reader_.joinable())
        reader_.join();
    context_.reset();  // drops a result still queued
    timer_->SetEnabled(false);
}

void TLoginRoad::ConnectLoginServer(const std::string& account, const std::string& password) {
    account_ = account;
    password_ = password;
    // Off and on again, so a repeated attempt gets the full 30000 ms rather than the rest of an
    // earlier one.
    timer_->SetEnabled(false);
    timer_->SetEnabled(true);
    if (!connection_ || connection_->LoginServers().empty()) {
        // Reading the list resolves host names: the login goes on when it is back.
        pending_ = true;
        ReadServerList();
        return;
    }
    StartLogin();
}

bool TLoginRoad::LockAccount(const std::string& account) {
    // Dropped before acquiring, so a second login of the same account doesn't compete with the
    // lock this object still holds.
    lock_.reset();
    lock_ = TAccountLock::Acquire(settings_.LockFolder, settings_.SiteAddress, account);
    return lock_ != nullptr;
}

void TLoginRoad::ReleaseAccountMutex() {
    lock_.reset();
}

void TLoginRoad::ReadServerList() {
    if (reader_.joinable())
        return;  // its result is on the way
    QObject* context = context_.get();
    // The file name and resolver are copied into the thread, which therefore never reads
    // settings_.
    reader_ = std::thread([this, context, file = settings_.ServerListFile, resolve = settings_.Resolve] {
        TLoginServerList list = TLoginServerList::Read(file, resolve);
        QMetaObject::invokeMethod(
            context,
            [this, list = std::move(list)]() mutable {
                // Joining makes reader_ no longer joinable, which is what allows ReadServerList to
                // start another read.
                reader_.join();
                OnServerList(std::move(list));
            },
            Qt::QueuedConnection);
    });
}

void TLoginRoad::OnServerList(TLoginServerList list) {
    loaded_ = std::move(list.Servers);
    if (!connection_) {
        THallConnection::TSettings settings;
        settings.Port = list.Port;
        settings.ClientVersion = settings_.ClientVersion;
        settings.MacAddress = settings_.MacAddress;
        // Hands the list over once and leaves loaded_ empty; a later read refills it for the same
        // connection.
        settings.LoadServers = [this] { return std::exchange(loaded_, {}); };
        THallConnection::TEvents events;
        events.LoginError = [this](const std::string& text) { OnLoginError(text); };
        // The question runs a modal box: not from inside the socket's event.
        events.UpdateRequired = [this] {
            QMetaObject::invokeMethod(
                context_.get(), [this] { OnUpdateRequired(); }, Qt::QueuedConnection);
        };
        events.LoggedIn = [this](const TLoginAns& answer) { OnLoggedIn(answer); };
        connection_ = std::make_unique<THallConnection>(socket_, std::move(settings), std::move(events));
    }
    if (pending_)
        StartLogin();
}

void TLoginRoad::StartLogin() {
    pending_ = false;
    // A link an earlier attempt left open (a refused login keeps it) goes first.
    connection_->Close();
    connection_->Login(account_, password_);
}

void TLoginRoad::OnLoginError(const std::string& text) {
    Settle();
    if (window_)
        window_->ShowLoginError(text);
}

void TLoginRoad::OnUpdateRequired() {
    // Stopped before the modal box, whose event loop could otherwise let the time-out fire while
    // the question is open.
    Settle();
    if (!window_)
        return;
    window_->FinishLogin(ILoginWindow::LoginAbandoned);
    const int answer = corvane::MessageBox(window_->WindowHandle(), UpdateQuestion, "提示",
                                           corvane::MB_ICONINFORMATION | corvane::MB_YESNO);
    if (answer == corvane::IDYES)
        window_->RunUpdate();
    // The program ends either way: nothing of this login stays behind.
    connection_->Close();
    ReleaseAccountMutex();
    if (events_.Ending)
        events_.Ending();
}

void TLoginRoad::OnLoggedIn(const TLoginAns& answer) {
    Settle();
    if (window_)
        window_->FinishLogin(ILoginWindow::LoginAccepted);
    // FinishLogin calls back into LockAccount, so lock_ now tells whether this account could be
    // taken.
    if (lock_ && events_.LoggedIn)
        events_.LoggedIn(answer);
}

void TLoginRoad::OnTimeOut() {
    Settle();
    if (pending_) {
        // Cleared so that a list arriving after the time-out is kept but starts no login.
        pending_ = false;
        OnLoginError(THallConnection::TimeOutText);
    } else if (connection_) {
        connection_->LoginTimedOut();
    }
}

void TLoginRoad::Settle() {
    timer_->SetEnabled(false);
}
