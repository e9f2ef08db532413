/*
 * Caches the AudioSource beside a sound entry and takes the entry off the manager's lists when it
 * is destroyed.
 */
#include "audio/SoundCell.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace wr {

AudioSource* SoundCell::source() {
    if (!source_) source_ = gameObject().GetComponent<AudioSource>();
    return source_;
}

void SoundCell::OnDestroy() {
    if (SoundManager::instance) SoundManager::instance->Forget(this);
}

}  // namespace wr
