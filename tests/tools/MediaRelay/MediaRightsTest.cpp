/*
 * Checks the rules that decide who may publish to a microphone and who may watch it, with no
 * sockets or clock. Each test starts from the same room of three members, opens microphones in it
 * and compares the refusal reason for the values a peer claims. A claim is matched against the
 * member's stored values first; only then do the microphone and its kind count. A grant belongs to
 * one open microphone and one member, so it ends when either goes.
 */
#include <gtest/gtest.h>

#include "tools/MediaRelay/MediaRights.h"

using namespace corvane::media;

namespace {

// Session 0 stands for the member's normal session, user times 10: Who(2) claims 20, which Room()
// stores, while Who(1, 11) claims a session that does not match member 1's 10.
TMediaControl Who(std::uint32_t user, std::uint32_t session = 0) {
    return {.Kind = EMediaControl::Subscribe,
            .UserId = user,
            .Session = session ? session : user * 10,
            .SessionShort = 7};
}

// Members 1 (holder), 2 (plain), 3 (VIP); 4 is not in the room.
TMediaRights Room() {
    TMediaRights rights;
    rights.SetMember(1, {.Session = 10, .SessionShort = 7});
    rights.SetMember(2, {.Session = 20, .SessionShort = 7});
    rights.SetMember(3, {.Session = 30, .SessionShort = 7, .Vip = true});
    return rights;
}

}  // namespace

TEST(MediaRights, OnlyTheHolderPublishes) {
    TMediaRights rights = Room();
    rights.OpenMic(500, 1, TMediaRights::PublicKind);
    EXPECT_EQ(rights.MayPublish(500, Who(1)), ERefusal::None);
    EXPECT_EQ(rights.MayPublish(500, Who(2)), ERefusal::NotHolder);
    EXPECT_EQ(rights.MayPublish(500, Who(1, 11)), ERefusal::NotMember);  // a stale session
    EXPECT_EQ(rights.MayPublish(500, Who(4)), ERefusal::NotMember);
    EXPECT_EQ(rights.MayPublish(501, Who(1)), ERefusal::NoStream);
}

TEST(MediaRights, WhoMayWatchFollowsTheKind) {
    struct Case {
        std::uint16_t Kind;
        ERefusal Plain, Vip, Stranger, Holder;
    };
    // In the last row kind 9 is unknown, so nobody but the holder may watch; the holder passes
    // whatever the kind. The stranger gets NotMember in each row, even there, because membership
    // is judged before the kind.
    const Case cases[] = {
        {TMediaRights::PublicKind, ERefusal::None, ERefusal::None, ERefusal::NotMember, ERefusal::None},
        {TMediaRights::OpenKind, ERefusal::None, ERefusal::None, ERefusal::NotMember, ERefusal::None},
        {TMediaRights::VipKind, ERefusal::NotVip, ERefusal::None, ERefusal::NotMember, ERefusal::None},
        {TMediaRights::ConsentKind, ERefusal::NoConsent, ERefusal::NoConsent, ERefusal::NotMember,
         ERefusal::None},
        {9, ERefusal::NoStream, ERefusal::NoStream, ERefusal::NotMember, ERefusal::None},
    };
    for (const Case& c : cases) {
        TMediaRights rights = Room();
        rights.OpenMic(500, 1, c.Kind);
        EXPECT_EQ(rights.MaySubscribe(500, Who(2)), c.Plain) << c.Kind;
        EXPECT_EQ(rights.MaySubscribe(500, Who(3)), c.Vip) << c.Kind;
        EXPECT_EQ(rights.MaySubscribe(500, Who(4)), c.Stranger) << c.Kind;
        EXPECT_EQ(rights.MaySubscribe(500, Who(1)), c.Holder) << c.Kind;
    }
}

TEST(MediaRights, ConsentIsGivenPerViewerAndEndsWithTheMicrophone) {
    TMediaRights rights = Room();
    rights.OpenMic(500, 1, TMediaRights::ConsentKind);
    rights.Grant(500, 2);
    rights.Grant(501, 3);  // no such microphone: nothing
    EXPECT_EQ(rights.MaySubscribe(500, Who(2)), ERefusal::None);
    // Member 3's grant named microphone 501, so it must not count for 500.
    EXPECT_EQ(rights.MaySubscribe(500, Who(3)), ERefusal::NoConsent);
    rights.Revoke(500, 2);
    EXPECT_EQ(rights.MaySubscribe(500, Who(2)), ERefusal::NoConsent);
    rights.Grant(500, 2);
    rights.CloseMic(500);
    EXPECT_EQ(rights.MaySubscribe(500, Who(2)), ERefusal::NoStream);
    rights.OpenMic(500, 1, TMediaRights::ConsentKind);  // taken again: consent asked again
    EXPECT_EQ(rights.MaySubscribe(500, Who(2)), ERefusal::NoConsent);
}

TEST(MediaRights, ALeavingMemberLosesHisMicrophoneAndHisViews) {
    TMediaRights rights = Room();
    rights.OpenMic(500, 1, TMediaRights::ConsentKind);
    rights.OpenMic(600, 2, TMediaRights::PublicKind);
    rights.Grant(500, 2);
    rights.RemoveMember(2);
    EXPECT_FALSE(rights.IsOpen(600));
    EXPECT_TRUE(rights.IsOpen(500));
    // He returns with the same values, so the refusal can only come from the lost consent and not
    // from a failed membership check.
    rights.SetMember(2, {.Session = 20, .SessionShort = 7});
    EXPECT_EQ(rights.MaySubscribe(500, Who(2)), ERefusal::NoConsent);
}

// Whatever else is wrong, values that are not a present member's get one
// answer, so a guesser cannot tell a right user id or microphone from a wrong one.
TEST(MediaRights, WrongValuesAreAllRefusedAlike) {
    TMediaRights rights = Room();
    // Microphone 501 is never opened. A true member asking for it gets NoStream, as in
    // OnlyTheHolderPublishes, but the claims below must get NotMember there too.
    rights.OpenMic(500, 1, TMediaRights::PublicKind);
    rights.OpenMic(502, 1, TMediaRights::VipKind);
    const TMediaControl guesses[] = {
        Who(1, 11),                                       // the holder, another session
        {.UserId = 1, .Session = 10, .SessionShort = 8},  // the holder, another short one
        {.UserId = 1, .Session = 20, .SessionShort = 7},  // the holder with member 2's
        Who(4),                                           // nobody in the room
        {.UserId = 3, .Session = 10, .SessionShort = 7},  // the VIP with the holder's
    };
    for (const std::uint16_t mic : {500, 501, 502})
        for (const TMediaControl& who : guesses) {
            EXPECT_EQ(rights.MayPublish(mic, who), ERefusal::NotMember) << mic << " " << who.UserId;
            EXPECT_EQ(rights.MaySubscribe(mic, who), ERefusal::NotMember) << mic << " " << who.UserId;
        }
}
