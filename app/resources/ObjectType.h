#pragma once
// The kinds of result a read through a URL can be asked for, and the object
// each one hands to the result handlers (inside the std::any):
//   String               std::string: the body as UTF-8 text (a leading byte-order mark dropped)
//   Bytes                std::shared_ptr<const std::vector<std::uint8_t>>: the body
//   AudioClip            std::shared_ptr<engine::AudioClip>: the decoded recording
//   AssetBundle          std::shared_ptr<engine::AssetBundle>
//   AssetBundleManifest  std::shared_ptr<const engine::AssetBundleManifest>
#include <cstdint>
#include <memory>
#include <vector>

enum class ObjectType { String, Bytes, AudioClip, AssetBundle, AssetBundleManifest };

using BytesObject = std::shared_ptr<const std::vector<std::uint8_t>>;
