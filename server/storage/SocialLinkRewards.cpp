/*
 * Pays the link reward once per account: the insert returns a row only when the account had none,
 * so the first Step is true just then.
 */
#include "server/storage/SocialLinkRewards.h"

#include "server/storage/Database.h"

namespace slotserver {

bool SocialLinkRewards::TakeFirst(int64_t accountId) {
    Statement& insert = _db.Prepare(
        "INSERT INTO social_link_rewards(account_id) VALUES(?1) ON CONFLICT DO NOTHING RETURNING account_id");
    insert.Bind(1, accountId);
    const bool first = insert.Step();
    insert.Run();
    return first;
}

}  // namespace slotserver
