// Leaves a marker in the data folder that tells whether the folder survives between launches.
#pragma once

#include "engine/host/host.h"
#include "engine/scene/component.h"

namespace mg {

class TestFile : public Component {
  void Start() override {
    constexpr const char* kName = "TestText.dat";
    DataFolder& folder = Host::Current().Data();
    folder.Write(kName, folder.Exists(kName) ? "This is second time" : "Hello and Welcome");
  }
};

}  // namespace mg
