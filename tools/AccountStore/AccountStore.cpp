/*
 * Keeps accounts and gift records in one SQLite file behind a single connection, db_, which all
 * calls share under mutex_. Open brings the schema, the name keys and the demo accounts up to date
 * in one transaction before a caller gets the store. The entry points then take the lock and run
 * their writes between BEGIN IMMEDIATE and COMMIT, or as one self-committing statement, while
 * helpers such as Select, Taken, Insert and ApplyTransfer rely on the caller's lock. Slow password
 * hashing for sign-up, login and profile changes happens before or between locks. Sums of money
 * move through updates whose WHERE clause checks the bounds, so a refused change touches no row.
 */
#include "tools/AccountStore/AccountStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Platform/Base/Crypto.h"
#include "tools/AccountStore/AccountNames.h"
#include "tools/AccountStore/PasswordHash.h"
#include "tools/AccountStore/SqliteStatement.h"

namespace {

// The four key columns are not here: Migrate adds them, to a new file as well, so Insert works
// only after it has run. UNIQUE compares names byte for byte; look-alikes are caught by Taken.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  digest TEXT NOT NULL,
  nickname TEXT NOT NULL,
  face INTEGER NOT NULL DEFAULT 0,
  role INTEGER NOT NULL DEFAULT 1,
  level INTEGER NOT NULL DEFAULT 100,
  star INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL DEFAULT 1000,
  score INTEGER NOT NULL DEFAULT 100,
  bank INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS gifts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  giver INTEGER NOT NULL,
  receiver INTEGER NOT NULL,
  gift INTEGER NOT NULL,
  count INTEGER NOT NULL,
  value INTEGER NOT NULL,
  given TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);
)";

// Row reads these columns by position, so both must change together. The space at the end lets a
// WHERE or ORDER BY follow directly.
constexpr const char* kColumns =
    "SELECT id, name, digest, nickname, face, role, level, star, gold, score, bank FROM accounts ";

// The lowest id AddLocked gives out.
constexpr std::int32_t kFirstId = 10001;

// The version of the rule that makes the folded keys of names (kept in the
// file's user version): a store folded by an older rule is folded again.
constexpr std::int64_t kNameRule = 3;

// The columns of a name's keys: how it folds, and how it looks.
constexpr const char* kKeyColumns[] = {"folded", "skeleton", "nickfolded", "nickskeleton"};

// The bank's answer when the transaction cannot begin or commit, or the account's row is gone.
constexpr const char* kBankUnavailable = "银行暂时无法使用，请稍后再试！";

// Milliseconds for the throttle from a clock that never steps back when the system time is set.
// They mean nothing outside this run of the program, so they must not be stored.
std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The password hash stays unset here; CreateSchema fills it in when it seeds. The face is the id's
// last digit: 10003 gets face 3.
TStoredAccount Demo(std::int32_t id, const char* name, const char* nickname, std::uint16_t role,
                    std::uint16_t level, std::int32_t gold, std::int32_t score, std::int32_t bank) {
    TStoredAccount a;
    a.UserId = id;
    a.Name = name;
    a.Nickname = nickname;
    a.FaceIndex = static_cast<std::int16_t>(id % 10);
    a.Role = role;
    a.Level = level;
    a.Gold = gold;
    a.Score = score;
    a.Bank = bank;
    return a;
}

// Indexes follow the order in kColumns. The casts narrow SQLite's 64-bit integers and expect
// values that fit the fields.
TStoredAccount Row(const TSqliteStatement& s) {
    TStoredAccount a;
    a.UserId = static_cast<std::int32_t>(s.Int(0));
    a.Name = s.Text(1);
    a.PasswordHash = s.Text(2);
    a.Nickname = s.Text(3);
    a.FaceIndex = static_cast<std::int16_t>(s.Int(4));
    a.Role = static_cast<std::uint16_t>(s.Int(5));
    a.Level = static_cast<std::uint16_t>(s.Int(6));
    a.StarTitle = static_cast<std::uint16_t>(s.Int(7));
    a.Gold = static_cast<std::int32_t>(s.Int(8));
    a.Score = static_cast<std::int32_t>(s.Int(9));
    a.Bank = static_cast<std::int32_t>(s.Int(10));
    return a;
}

}  // namespace

// Each seed carries its password as typed, since the hash is made only when an empty table is
// filled. The list is built on the first call and lives as long as the program, so the reference
// stays valid.
const std::vector<TAccountStore::TDemoSeed>& TAccountStore::DemoAccounts() {
    // An ordinary member's room role follows his level (level div 100): a
    // registered user is role 1, a VIP role 10; owners and managers have their own.
    static const std::vector<TDemoSeed> seeds = {
        {Demo(10001, "demo", "演示用户", 1, 100, 100000, 1000, 5000), "demo123"},
        {Demo(10002, "alice", "爱丽丝", 10, 1010, 50000, 2000, 0), "alice123"},
        {Demo(10003, "bob", "鲍勃", 1, 100, 1000, 100, 0), "bob123"},
        {Demo(10004, "manager", "管理员", 30, 100, 10000, 100, 0), "manager123"},
        {Demo(10005, "owner", "室主", 50, 1010, 1000000, 100, 0), "owner123"},
    };
    return seeds;
}

std::unique_ptr<TAccountStore> TAccountStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    // FULLMUTEX lets several threads use the connection, but a transaction and sqlite3_changes
    // belong to the connection as a whole, so mutex_ is still needed around them.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "accounts: cannot open %s: %s\n", path.c_str(), db ? sqlite3_errmsg(db) : "");
        // SQLite usually hands back a handle even when opening fails; it carries the message and
        // must be closed after that is printed. Closing a null handle does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the store owns the handle, so a failure in CreateSchema closes it through the
    // destructor.
    std::unique_ptr<TAccountStore> store(new TAccountStore(db));
    if (!store->CreateSchema())
        return nullptr;
    return store;
}

TAccountStore::TAccountStore(sqlite3* db) : db_(db) {
    // Other processes (a second tool adding accounts) may hold the file briefly.
    sqlite3_busy_timeout(db_, 5000);
}

// sqlite3_close refuses while a prepared statement is still open. The statements in this file are
// locals, none of which outlives its method.
TAccountStore::~TAccountStore() {
    sqlite3_close(db_);
}

// Runs every statement in the text, stopping at the first that fails. The message is SQLite's own
// allocation, hence sqlite3_free.
bool TAccountStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "accounts: %s\n", error ? error : "error");
    sqlite3_free(error);
    return false;
}

bool TAccountStore::CreateSchema() {
    std::lock_guard lock(mutex_);
    // A commit reaches the disk before the call returns; what is replaced
    // (a bare digest, an old hash) is overwritten, not left in free pages.
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON;") ||
        !Exec("BEGIN IMMEDIATE;"))
        return false;
    if (!Exec(kSchema) || !Migrate()) {
        Exec("ROLLBACK;");
        return false;
    }
    // Only an empty table is seeded; one account of any kind is enough to keep the demo accounts
    // out.
    TSqliteStatement count(db_, "SELECT COUNT(*) FROM accounts");
    if (count.Step() && count.Int(0) == 0) {
        for (const TDemoSeed& seed : DemoAccounts()) {
            TStoredAccount account = seed.Account;
            // Hashed over the MD5 hex text of the password, as in Add, so that Check can match it
            // against a digest.
            account.PasswordHash = TPasswordHash::Make(corvane::Md5HexOfText(seed.Password));
            if (!Insert(account)) {
                Exec("ROLLBACK;");
                return false;
            }
        }
    }
    return Exec("COMMIT;");
}

// Runs inside CreateSchema's transaction: when any step fails, the rollback also takes back the
// new columns and the version number.
bool TAccountStore::Migrate() {
    // Stores from before: the keys' columns, and hashes for bare digests.
    std::vector<std::string> columns;
    {
        // Field 1 of each table_info row is the column's name. The block ends this statement
        // before ALTER TABLE changes the same table.
        TSqliteStatement table(db_, "PRAGMA table_info(accounts)");
        while (table.Step())
            columns.push_back(table.Text(1));
    }
    // SQLite adds a NOT NULL column only with a default, so old rows hold '' until the loop below
    // writes their real keys. The index must follow its column.
    for (const char* key : kKeyColumns) {
        const std::string column(key);
        if (std::find(columns.begin(), columns.end(), column) == columns.end() &&
            !Exec(("ALTER TABLE accounts ADD COLUMN " + column + " TEXT NOT NULL DEFAULT '';").c_str()))
            return false;
        if (!Exec(
                ("CREATE INDEX IF NOT EXISTS accounts_" + column + " ON accounts (" + column + ");").c_str()))
            return false;
    }
    // The keys are made again whenever the folding rule changed since.
    TSqliteStatement version(db_, "PRAGMA user_version");
    // A new file has user version 0, and 0 < 3 means folding. A version that cannot be read counts
    // as old too.
    const bool refold = !version.Step() || version.Int(0) < kNameRule;
    struct TOld {
        std::int64_t Id;
        std::string Name;
        std::string Nickname;
        std::string Digest;
    };
    // Rows are gathered first and updated afterwards, so that the SELECT never walks a table that
    // is changing under it. A row is taken when the rule changed or its digest is still bare.
    std::vector<TOld> old;
    TSqliteStatement rows(db_, "SELECT id, name, nickname, digest FROM accounts");
    while (rows.Step())
        if (refold || !TPasswordHash::IsHash(rows.Text(3)))
            old.push_back({rows.Int(0), rows.Text(1), rows.Text(2), rows.Text(3)});
    for (const TOld& row : old) {
        // A finished hash is kept as it is, since hashing it again would lock the user out. An
        // empty result from Make stops the whole migration below.
        const std::string hash =
            TPasswordHash::IsHash(row.Digest) ? row.Digest : TPasswordHash::Make(row.Digest);
        TSqliteStatement update(db_,
                                "UPDATE accounts SET digest = ?, folded = ?, skeleton = ?, nickfolded = ?, "
                                "nickskeleton = ? WHERE id = ?");
        update.Bind(1, hash)
            .Bind(2, TAccountNames::Folded(row.Name))
            .Bind(3, TAccountNames::Skeleton(row.Name));
        update.Bind(4, TAccountNames::Folded(row.Nickname)).Bind(5, TAccountNames::Skeleton(row.Nickname));
        if (hash.empty() || !update.Bind(6, row.Id).Run())
            return false;
    }
    // Written last, so the new version stands only once every row has its keys.
    return Exec(("PRAGMA user_version = " + std::to_string(kNameRule) + ";").c_str());
}

// Empty text means a search by id, so a search by name must never pass an empty name. The `where`
// part is pasted into the SQL and has to be fixed text with one placeholder.
std::optional<TStoredAccount> TAccountStore::Select(const char* where, std::int64_t id,
                                                    const std::string& text) {
    TSqliteStatement s(db_, std::string(kColumns) + where);
    if (text.empty())
        s.Bind(1, id);
    else
        s.Bind(1, text);
    if (!s.Step())
        return std::nullopt;
    return Row(s);
}

std::optional<TStoredAccount> TAccountStore::Find(std::int32_t userId) {
    std::lock_guard lock(mutex_);
    return Select("WHERE id = ?", userId, {});
}

// Matches the stored bytes exactly, without the folded key: "Demo" does not find "demo".
std::optional<TStoredAccount> TAccountStore::FindByName(const std::string& name) {
    // Select would take an empty name for a search by id.
    if (name.empty())
        return std::nullopt;
    std::lock_guard lock(mutex_);
    return Select("WHERE name = ?", 0, name);
}

// Works in two locked steps with the slow hash between them. A throttled attempt, an unknown id
// and a wrong digest all give the same empty result.
std::optional<TStoredAccount> TAccountStore::Check(std::int32_t userId, const std::string& digest,
                                                   std::uint32_t address) {
    std::optional<TStoredAccount> account;
    {
        std::lock_guard lock(mutex_);
        // A refused attempt ends here, before the row is read and without being entered as another
        // failure.
        if (!throttle_.Allows(userId, address, SteadyMs()))
            return std::nullopt;
        account = Select("WHERE id = ?", userId, {});
        // A failure until the hash says otherwise: a check that starts
        // meanwhile sees it. Unknown accounts share one record: guessing
        // ids cannot grow the table.
        throttle_.Failed(account ? userId : 0, address, SteadyMs());
    }
    // The slow hash holds nothing else back.
    const bool matches = account && TPasswordHash::Matches(account->PasswordHash, digest);
    if (!matches)
        return std::nullopt;
    // The throttle is shared, so the lock is taken again. The account returned is the row as first
    // read; it may have changed during the hash, which is why BankChecked reads it anew.
    std::lock_guard lock(mutex_);
    // Reached only on a match: the failure entered beforehand no longer holds.
    throttle_.Succeeded(userId, address);
    throttle_.TakeBack(address);
    return account;
}

// An empty result with the refusal still None means that the password was empty, or that hashing
// or the database failed, not that a name was refused.
std::optional<TStoredAccount> TAccountStore::Add(TStoredAccount account, const std::string& password,
                                                 TNameRefusal* refusal) {
    // Stands in when the caller wants no reason, so the code below can write `why` without testing
    // for null.
    TNameRefusal ignored = TNameRefusal::None;
    TNameRefusal& why = refusal != nullptr ? *refusal : ignored;
    if (account.Nickname.empty())
        account.Nickname = account.Name;
    // The nickname is judged only if the name passes, so the reason given is the name's first.
    why = TAccountNames::Refusal(account.Name);
    if (why == TNameRefusal::None)
        why = TAccountNames::Refusal(account.Nickname);
    if (why != TNameRefusal::None || password.empty())
        return std::nullopt;
    // The slow hash is made before the store is locked: balances and other
    // servers' checks do not wait for it.
    account.PasswordHash = TPasswordHash::Make(corvane::Md5HexOfText(password));
    if (account.PasswordHash.empty())
        return std::nullopt;
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE;"))
        return std::nullopt;
    // The id is chosen, the names compared and the row inserted under one write lock, so no other
    // process can take the id or the name in between.
    auto added = AddLocked(std::move(account), why);
    if (!added || !Exec("COMMIT;")) {
        Exec("ROLLBACK;");
        return std::nullopt;
    }
    return added;
}

// Needs the caller's lock and transaction. Sets the refusal only for a taken name; a failed insert
// leaves it as it was.
std::optional<TStoredAccount> TAccountStore::AddLocked(TStoredAccount account, TNameRefusal& refusal) {
    TSqliteStatement next(db_, "SELECT MAX(id) FROM accounts");
    const std::int64_t last = next.Step() ? next.Int(0) : 0;
    // One past the highest id, but never below kFirstId: after 10005 comes 10006, and a last id of
    // 0 gives 10001.
    account.UserId = static_cast<std::int32_t>(std::max<std::int64_t>(last + 1, kFirstId));
    if (Taken(false, account.Name, 0) || Taken(true, account.Nickname, 0)) {
        refusal = TNameRefusal::Taken;
        return std::nullopt;
    }
    if (!Insert(account))
        return std::nullopt;
    return account;
}

// One equal key is enough: "De mo" folds to "demo" and so collides with it. Names are compared
// with names and nicknames with nicknames, so a nickname may equal another account's name. Pass 0
// as exceptId for a new account, as no id given out here is 0.
bool TAccountStore::Taken(bool nickname, const std::string& name, std::int32_t exceptId) {
    TSqliteStatement taken(
        db_, nickname ? "SELECT 1 FROM accounts WHERE (nickfolded = ? OR nickskeleton = ?) "
                        "AND id <> ?"
                      : "SELECT 1 FROM accounts WHERE (folded = ? OR skeleton = ?) AND id <> ?");
    taken.Bind(1, TAccountNames::Folded(name)).Bind(2, TAccountNames::Skeleton(name));
    return taken.Bind(3, exceptId).Step();
}

// Makes the four keys from the names itself, so a caller cannot store keys that disagree with
// them. The numbers follow the column list, where both folded keys come before both skeletons.
bool TAccountStore::Insert(const TStoredAccount& account) {
    TSqliteStatement insert(db_,
                            "INSERT INTO accounts (id, name, digest, nickname, face, role, level, star, "
                            "gold, score, bank, folded, nickfolded, skeleton, nickskeleton) "
                            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    insert.Bind(1, account.UserId).Bind(2, account.Name).Bind(3, account.PasswordHash);
    insert.Bind(4, account.Nickname).Bind(5, account.FaceIndex).Bind(6, account.Role);
    insert.Bind(7, account.Level).Bind(8, account.StarTitle).Bind(9, account.Gold);
    insert.Bind(10, account.Score).Bind(11, account.Bank).Bind(12, TAccountNames::Folded(account.Name));
    insert.Bind(13, TAccountNames::Folded(account.Nickname)).Bind(14, TAccountNames::Skeleton(account.Name));
    insert.Bind(15, TAccountNames::Skeleton(account.Nickname));
    return insert.Run();
}

std::vector<TStoredAccount> TAccountStore::All() {
    std::lock_guard lock(mutex_);
    std::vector<TStoredAccount> accounts;
    TSqliteStatement s(db_, std::string(kColumns) + "ORDER BY id");
    while (s.Step())
        accounts.push_back(Row(s));
    return accounts;
}

// Writes whole new balances, not differences, and so replaces whatever was changed since the
// caller read them; AddToBalances is the one that respects such changes. All balances and the gift
// are stored together or not at all.
bool TAccountStore::SaveBalances(std::span<const TStoredBalance> balances, const TStoredGift* gift) {
    // A balance outside 32 bits has wrapped round: nothing of it is stored.
    for (const TStoredBalance& b : balances)
        if (b.Gold < 0 || b.Score < 0)
            return false;
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE;"))
        return false;
    bool ok = true;
    for (const TStoredBalance& b : balances) {
        TSqliteStatement update(db_, "UPDATE accounts SET gold = ?, score = ? WHERE id = ?");
        // After one failure `ok` keeps the remaining updates from running.
        ok = ok && update.Bind(1, b.Gold).Bind(2, b.Score).Bind(3, b.UserId).Run();
    }
    if (ok && gift != nullptr) {
        TSqliteStatement insert(db_,
                                "INSERT INTO gifts (giver, receiver, gift, count, value) VALUES (?,?,?,?,?)");
        insert.Bind(1, gift->GiverId).Bind(2, gift->ReceiverId).Bind(3, gift->GiftId);
        ok = insert.Bind(4, gift->Count).Bind(5, gift->Value).Run();
    }
    if (ok && Exec("COMMIT;"))
        return true;
    Exec("ROLLBACK;");
    return false;
}

// Makes the hash before SaveProfileHashed takes the lock. An empty digest means that the password
// stays.
TProfileSaved TAccountStore::SaveProfile(std::int32_t userId, const std::string& nickname, std::int16_t face,
                                         const std::string& newDigest) {
    const std::string hash = newDigest.empty() ? std::string() : TPasswordHash::Make(newDigest);
    // Without this test a failed hash would pass as "keep the password", and the user would be
    // told that the new one was saved.
    if (!newDigest.empty() && hash.empty())
        return {};
    return SaveProfileHashed(userId, nickname, face, hash);
}

TProfileSaved TAccountStore::SaveProfileHashed(std::int32_t userId, const std::string& nickname,
                                               std::int16_t face, const std::string& passwordHash) {
    // Only a finished hash may reach the digest column, never a bare digest.
    if (!passwordHash.empty() && !TPasswordHash::IsHash(passwordHash))
        return {};
    if (const TNameRefusal refusal = TAccountNames::Refusal(nickname); refusal != TNameRefusal::None)
        return {false, refusal};
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE;"))
        return {};
    // The user's own row is left out, so changing just the face does not collide with his own
    // nickname.
    if (Taken(true, nickname, userId)) {
        Exec("ROLLBACK;");
        return {false, TNameRefusal::Taken};
    }
    // The id is parameter 5 without a new password and 6 with one; the binds below must follow the
    // same choice.
    TSqliteStatement update(
        db_, passwordHash.empty()
                 ? "UPDATE accounts SET nickname = ?, face = ?, nickfolded = ?, nickskeleton = ? WHERE id = ?"
                 : "UPDATE accounts SET nickname = ?, face = ?, nickfolded = ?, nickskeleton = ?, digest = ? "
                   "WHERE id = ?");
    update.Bind(1, nickname).Bind(2, face).Bind(3, TAccountNames::Folded(nickname));
    update.Bind(4, TAccountNames::Skeleton(nickname));
    if (passwordHash.empty())
        update.Bind(5, userId);
    else
        update.Bind(5, passwordHash).Bind(6, userId);
    // An unknown id updates no row and so counts as a failure. Saving unchanged values still
    // succeeds, because SQLite counts the rows matched.
    if (update.Run() && sqlite3_changes(db_) == 1 && Exec("COMMIT;"))
        return {true, TNameRefusal::None};
    Exec("ROLLBACK;");
    return {};
}

// Negative amounts are turned away first: a cost of -50 would pass the test gold >= -50 and add
// gold to the payer.
std::optional<TTransferResult> TAccountStore::Transfer(const TStoredTransfer& transfer,
                                                       const TStoredGift* gift) {
    std::lock_guard lock(mutex_);
    if (transfer.Cost < 0 || transfer.PayeeGold < 0 || transfer.PayeeScore < 0 || !Exec("BEGIN IMMEDIATE;"))
        return std::nullopt;
    if (ApplyTransfer(transfer, gift)) {
        // Read after the updates but before the commit, so the result shows the very amounts being
        // committed.
        const auto payer = BalanceLocked(transfer.PayerId);
        // Payee 0 means nobody is paid; an empty balance stands in so that the test below still
        // holds.
        const auto payee = transfer.PayeeId != 0 ? BalanceLocked(transfer.PayeeId)
                                                 : std::optional<TStoredBalance>(TStoredBalance{});
        if (payer && payee && Exec("COMMIT;"))
            return TTransferResult{*payer, *payee};
    }
    Exec("ROLLBACK;");
    return std::nullopt;
}

// Returns false with earlier updates still pending, so the caller must roll back. With 100 gold, a
// cost of 100 leaves 0, while 150 matches no row.
bool TAccountStore::ApplyTransfer(const TStoredTransfer& transfer, const TStoredGift* gift) {
    // Each update touches its row only when the balance stays whole and in
    // 32 bits; an untouched row refuses the whole transfer.
    TSqliteStatement pay(db_, "UPDATE accounts SET gold = gold - ?1 WHERE id = ?2 AND gold >= ?1");
    // sqlite3_changes speaks of the latest update on the connection, so it has to be read before
    // the next one runs.
    if (!pay.Bind(1, transfer.Cost).Bind(2, transfer.PayerId).Run() || sqlite3_changes(db_) != 1)
        return false;
    if (transfer.PayeeId != 0) {
        // SQLite adds in 64 bits, so the sum is tested before it could wrap: 2147483600 + 100 is
        // past 2147483647 and matches no row. The payer's deduction then goes with the rollback.
        TSqliteStatement earn(db_,
                              "UPDATE accounts SET gold = gold + ?1, score = score + ?2 WHERE id = ?3 "
                              "AND gold + ?1 <= 2147483647 AND score + ?2 <= 2147483647");
        earn.Bind(1, transfer.PayeeGold).Bind(2, transfer.PayeeScore).Bind(3, transfer.PayeeId);
        if (!earn.Run() || sqlite3_changes(db_) != 1)
            return false;
    }
    if (gift == nullptr)
        return true;
    TSqliteStatement insert(db_,
                            "INSERT INTO gifts (giver, receiver, gift, count, value) VALUES (?,?,?,?,?)");
    insert.Bind(1, gift->GiverId).Bind(2, gift->ReceiverId).Bind(3, gift->GiftId);
    return insert.Bind(4, gift->Count).Bind(5, gift->Value).Run();
}

// Either difference may be negative. With 30 gold, a change of -50 would give -20, so no row
// matches and the score stays as it was too.
std::optional<TStoredBalance> TAccountStore::AddToBalances(std::int32_t userId, std::int64_t gold,
                                                           std::int64_t score) {
    std::lock_guard lock(mutex_);
    // One statement adds and checks the bounds on the row as it stands, so a
    // bank move or another room between the caller's look and this change
    // is neither undone nor overdrawn.
    TSqliteStatement change(db_,
                            "UPDATE accounts SET gold = gold + ?1, score = score + ?2 WHERE id = ?3 "
                            "AND gold + ?1 BETWEEN 0 AND 2147483647 AND score + ?2 BETWEEN 0 AND 2147483647 "
                            "RETURNING gold, score");
    change.Bind(1, gold).Bind(2, score).Bind(3, userId);
    if (!change.Step())
        return std::nullopt;
    // The values are copied before the next Step, which leaves this row behind.
    TStoredBalance balance{userId, static_cast<std::int32_t>(change.Int(0)),
                           static_cast<std::int32_t>(change.Int(1))};
    // The rest of the statement's run commits it.
    if (change.Step() || change.Failed())
        return std::nullopt;
    return balance;
}

// A positive amount goes into the bank, a negative one comes out, and the sum of both stays the
// same. Carrying 100 with 20 banked, -20 gives 120 and 0, while -30 would leave -10 banked and is
// refused.
bool TAccountStore::MoveToBank(std::int32_t userId, std::int64_t toBank, TBankResult& result) {
    // Within the bank's transaction, and still one statement that checks the
    // bounds on the row as it stands.
    TSqliteStatement move(db_,
                          "UPDATE accounts SET gold = gold - ?1, bank = bank + ?1 WHERE id = ?2 "
                          "AND gold - ?1 BETWEEN 0 AND 2147483647 AND bank + ?1 BETWEEN 0 AND 2147483647 "
                          "RETURNING gold, bank");
    move.Bind(1, toBank).Bind(2, userId);
    if (!move.Step())
        return false;
    // Set only once a row has changed; after a refusal the result still holds the amounts the
    // caller put there.
    result.Carried = static_cast<std::int32_t>(move.Int(0));
    result.Bank = static_cast<std::int32_t>(move.Int(1));
    return !move.Step() && !move.Failed();
}

// For callers that hold the lock; inside their transaction it also sees updates not yet committed.
std::optional<TStoredBalance> TAccountStore::BalanceLocked(std::int32_t userId) {
    TSqliteStatement s(db_, "SELECT gold, score FROM accounts WHERE id = ?");
    s.Bind(1, userId);
    if (!s.Step())
        return std::nullopt;
    return TStoredBalance{userId, static_cast<std::int32_t>(s.Int(0)), static_cast<std::int32_t>(s.Int(1))};
}

// A column name cannot be bound as a parameter, so it is pasted in and must be a fixed word from
// this file. SUM over no rows is NULL, which COALESCE turns into 0.
std::int64_t TAccountStore::SumGifts(const char* column, std::int32_t userId) {
    std::lock_guard lock(mutex_);
    TSqliteStatement s(db_,
                       std::string("SELECT COALESCE(SUM(value), 0) FROM gifts WHERE ") + column + " = ?");
    s.Bind(1, userId);
    return s.Step() ? s.Int(0) : 0;
}

std::int64_t TAccountStore::GiftsGivenValue(std::int32_t userId) {
    return SumGifts("giver", userId);
}

std::int64_t TAccountStore::GiftsReceivedValue(std::int32_t userId) {
    return SumGifts("receiver", userId);
}

// Goes through Check, so bank attempts count towards the same throttle as logins, and a throttled
// user also reads that the password is wrong. The stored hash is passed on, so the slow comparison
// is not repeated under the lock.
TBankResult TAccountStore::Bank(std::int32_t userId, const std::string& digest, TBankOperation operation,
                                std::int32_t amount, std::uint32_t address) {
    const std::optional<TStoredAccount> account = Check(userId, digest, address);
    if (!account)
        return TBankResult{BadBankPassword};
    return BankChecked(userId, account->PasswordHash, operation, amount);
}

TBankResult TAccountStore::BankChecked(std::int32_t userId, const std::string& passwordHash,
                                       TBankOperation operation, std::int32_t amount) {
    TBankResult result;
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE;")) {
        result.Error = kBankUnavailable;
        return result;
    }
    // The amounts as they are now, inside the transaction.
    const auto account = Select("WHERE id = ?", userId, {});
    // The password may have changed since it was checked; the hash then differs and the operation
    // is refused.
    if (!account || account->PasswordHash != passwordHash) {
        Exec("ROLLBACK;");
        result.Error = account ? BadBankPassword : kBankUnavailable;
        return result;
    }
    // Filled in before anything can be refused, so a query and a refusal both report the present
    // amounts.
    result.Carried = account->Gold;
    result.Bank = account->Bank;
    if (operation != TBankOperation::Query) {
        const bool deposit = operation == TBankOperation::Deposit;
        // A negative deposit would otherwise act as a withdrawal. MoveToBank gets 500 for a
        // deposit of 500 and -500 for a withdrawal. If it refuses although the source holds
        // enough, as when the other side would pass 2147483647, the general message is given.
        if (amount <= 0)
            result.Error = "您输入的金币数量不正确，请重新输入！";
        else if (!MoveToBank(userId, deposit ? amount : -std::int64_t{amount}, result))
            result.Error = deposit && amount > account->Gold    ? "携带的金币不足！"
                           : !deposit && amount > account->Bank ? "银行中的金币不足！"
                                                                : "您输入的金币数量不正确，请重新输入！";
    }
    // A query or refusal commits too, having changed nothing. When the commit fails, the amounts
    // come from the row as read, since MoveToBank may already have put the new ones in the result.
    if (!Exec("COMMIT;"))
        return TBankResult{kBankUnavailable, account->Gold, account->Bank};
    return result;
}
