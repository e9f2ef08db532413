#include "flow/FlowTypes.h"

#include "flow/GameManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/CanvasScaler.h"

namespace wr {

void RegisterFlowTypes(ComponentRegistry& registry) {
    registry.Add<GameManager>("GameManager")
        .Field("version", &GameManager::version)
        .Field("scaleOfScreen", &GameManager::scaleOfScreen)
        .Field("debugMode", &GameManager::debugMode)
        .Field("starsForOpenStage", &GameManager::starsForOpenStage)
        .Field("countOfStartBoosters", &GameManager::countOfStartBoosters)
        .Field("countOfBoosters_Pack1", &GameManager::countOfBoosters_Pack1)
        .Field("countOfBoosters_Pack2", &GameManager::countOfBoosters_Pack2)
        .Field("price_countOfBoosters_Pack1", &GameManager::price_countOfBoosters_Pack1)
        .Field("price_countOfBoosters_Pack2", &GameManager::price_countOfBoosters_Pack2)
        .Field("countOfEnergy", &GameManager::countOfEnergy)
        .Field("timeToRestoreEnergy", &GameManager::timeToRestoreEnergy)
        .Field("timeAdsVideo", &GameManager::timeAdsVideo)
        .Field("timeAdsCoins", &GameManager::timeAdsCoins)
        .Field("packOfFreeCoins", &GameManager::packOfFreeCoins)
        .Field("priceOfEnergy", &GameManager::priceOfEnergy)
        .Field("priceOfUnlockStage", &GameManager::priceOfUnlockStage)
        .Field("mainCanvas", &GameManager::mainCanvas);
}

}  // namespace wr
