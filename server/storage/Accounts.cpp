/*
 * Turns account rows into Account values and back, through statements prepared on the current
 * transaction's connection. Reads select COLUMNS and go through FromRow, while Create and Save
 * share BindFields, so a new stored field has to be added to all of these in the same position.
 * Save writes back whole accounts, whereas ApplySpin and SetLevel change single columns in place.
 */
#include "server/storage/Accounts.h"

#include "server/storage/Database.h"
#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

// Binds every stored field but the id, as parameters 1 to 14.
void BindFields(Statement& statement, const Account& account) {
    // The SQL of Create and Save must number its parameters in this order.
    statement.Bind(1, account.name)
        .Bind(2, account.email)
        .Bind(3, account.balance)
        .Bind(4, account.gems)
        .Bind(5, int64_t{account.vip})
        .Bind(6, int64_t{account.level})
        .Bind(7, account.experience)
        .Bind(8, account.nextReward)
        .Bind(9, account.realPriceType)
        .Bind(10, account.hardPriceType);
    // NULL keeps "no purchase yet" distinct from a purchase at time 0; FromRow restores it as an
    // empty optional.
    if (account.firstPurchase)
        statement.Bind(11, *account.firstPurchase);
    else
        statement.BindNull(11);
    statement.Bind(12, account.lastAction).BindOptional(13, account.socialUserId).Bind(14, account.socialToken);
}

std::optional<Account> FirstAccount(Statement& select) {
    if (!select.Step()) return std::nullopt;
    return Accounts::FromRow(select);
}

}  // namespace

Account Accounts::FromRow(const Statement& row) {
    // Columns are read by position, so a select must begin with COLUMNS. With the id at 0, columns
    // 1 to 14 carry the same numbers as the parameters in BindFields.
    Account account;
    account.id = row.Int(0);
    account.name = row.Text(1);
    account.email = row.Text(2);
    account.balance = row.Int(3);
    account.gems = row.Int(4);
    account.vip = row.Int(5) != 0;
    account.level = static_cast<int>(row.Int(6));
    account.experience = row.Int(7);
    account.nextReward = row.Int(8);
    account.realPriceType = row.Text(9);
    account.hardPriceType = row.Text(10);
    if (!row.IsNull(11)) account.firstPurchase = row.Int(11);
    account.lastAction = row.Int(12);
    account.socialUserId = row.OptionalText(13);
    account.socialToken = row.Text(14);
    return account;
}

int64_t Accounts::Create(const Account& account) {
    // Parameter ?12 is used twice, so a new row's created time equals its lastAction.
    Statement& insert = _db.Prepare(
        "INSERT INTO accounts(name, email, balance, gems, vip, level, experience, next_reward, real_price_type, "
        "hard_price_type, first_purchase, last_action, social_user_id, social_token, created) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?12) RETURNING id");
    BindFields(insert, account);
    if (!insert.Step()) throw StorageError("an account insert that returned no id");
    const int64_t id = insert.Int(0);
    insert.Run();
    return id;
}

std::optional<Account> Accounts::Find(int64_t id) {
    // The lock clause has to come last in the SELECT; it is empty where nothing else can write
    // meanwhile.
    return FirstAccount(
        _db.Prepare(std::string("SELECT ") + COLUMNS + " FROM accounts WHERE id = ?1" + std::string(_db.RowLock()))
            .Bind(1, id));
}

std::optional<Account> Accounts::FindBySocialUser(const std::string& socialUserId) {
    return FirstAccount(_db.Prepare(std::string("SELECT ") + COLUMNS + " FROM accounts WHERE social_user_id = ?1" +
                                    std::string(_db.RowLock()))
                            .Bind(1, socialUserId));
}

std::optional<int64_t> Accounts::LatestId() {
    Statement& select = _db.Prepare("SELECT max(id) FROM accounts");
    // max(id) over an empty table still yields one row, holding NULL, so both checks are needed.
    if (!select.Step() || select.IsNull(0)) return std::nullopt;
    return select.Int(0);
}

void Accounts::Save(const Account& account) {
    // Overwrites every field with the values in `account`, so changes made to the row since it was
    // read are lost unless the read locked it in the same Write. An unknown id matches no row.
    Statement& update = _db.Prepare(
        "UPDATE accounts SET name = ?1, email = ?2, balance = ?3, gems = ?4, vip = ?5, level = ?6, "
        "experience = ?7, next_reward = ?8, real_price_type = ?9, hard_price_type = ?10, first_purchase = ?11, "
        "last_action = ?12, social_user_id = ?13, social_token = ?14 WHERE id = ?15");
    BindFields(update, account);
    update.Bind(15, account.id).Run();
}

std::optional<Accounts::Progress> Accounts::ApplySpin(int64_t accountId, int64_t charged, int64_t win,
                                                      int64_t experience, int64_t now) {
    // The condition tests the balance before the win is added. With a balance of 100, charging 30
    // and winning 50 leaves 120; with a balance of 20 the same spin is refused, although the win
    // would cover it. An unknown account gives none too. The level comes back as stored, since
    // only SetLevel or Save changes it.
    Statement& update =
        _db.Prepare("UPDATE accounts SET balance = balance + ?2 - ?3, experience = experience + ?5, last_action = ?4 "
                    "WHERE id = ?1 AND balance >= ?3 RETURNING balance, experience, level");
    update.Bind(1, accountId).Bind(2, win).Bind(3, charged).Bind(4, now).Bind(5, experience);
    if (!update.Step()) return std::nullopt;
    return Progress{update.Int(0), update.Int(1), static_cast<int>(update.Int(2))};
}

void Accounts::SetLevel(int64_t accountId, int level) {
    _db.Prepare("UPDATE accounts SET level = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, int64_t{level}).Run();
}

}  // namespace slotserver
