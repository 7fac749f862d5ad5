#pragma once

#include <array>

namespace vistrel::RoadUsers {

/// A road user of the flyout: its thumbnail and the class of the item that it places, both after the asset prefix.
struct RoadUser {
    const char* thumbnail;
    const char* item;
};

inline constexpr std::array<RoadUser, 24> ALL{{
    {"asset_carBlue", "itemCarBlue"},     {"asset_carRed2", "itemCarRed"},    {"asset_carGreen", "itemCarGreen"},
    {"carPolitie.png", "itemCarPolitie"}, {"asset_bus1", "itemBus1"},         {"asset_truckGreen", "itemTruckGreen"},
    {"asset_truckRed", "itemTruckRed"},   {"asset_motor1", "itemMotor1"},     {"asset_motor2", "itemMotor2"},
    {"asset_scooter1", "itemScooter1"},   {"asset_scooter2", "itemScooter2"}, {"asset_paard1", "itemPaard1"},
    {"asset_fiets1", "itemFiets1"},       {"asset_fiets2", "itemFiets2"},     {"fiets3", "itemFiets3"},
    {"asset_skater", "itemSkater"},       {"asset_skelter", "itemSkelter"},   {"asset_human1", "itemHuman1"},
    {"asset_human2", "itemHuman2"},       {"asset_human3", "itemHuman3"},     {"asset_human4", "itemHuman4"},
    {"asset_human5", "itemHuman5"},       {"politie.png", "politie"},         {"klaarOver.png", "klaarOver"},
}};

} // namespace vistrel::RoadUsers
