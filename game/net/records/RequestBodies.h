#pragma once

#include <string>

#include "engine/json/JsonWriter.h"

// The bodies of the requests that carry one: flat objects of strings, numbers as decimal text.
class RequestBodies {
public:
    using Members = engine::JsonWriter::TextMembers;

    static Members Spin(int slotId, int bet) {
        return {{"slotId", std::to_string(slotId)}, {"bet", std::to_string(bet)}};
    }
    static Members PurchaseForMoney(const std::string& purchaseId, const std::string& receipt,
                                    const std::string& transactionId) {
        return {{"purchaseId", purchaseId}, {"receipt", receipt}, {"transactionID", transactionId}};
    }
    static Members PurchaseForGems(const std::string& purchaseId) { return {{"purchaseId", purchaseId}}; }
    static Members SetName(const std::string& name) { return {{"name", name}}; }
    static Members TimedReward() { return {}; }
    static Members FbAuth(const std::string& userId, const std::string& token) {
        return {{"userId", userId}, {"token", token}};
    }
    // choice "0" keeps the device's account, "1" takes the social account's.
    static Members FbAuthDecide(const std::string& userId, const std::string& token, const std::string& choice) {
        return {{"userId", userId}, {"token", token}, {"choice", choice}};
    }
};
