#pragma once
// An empty in-memory registry for one test; the previous one comes back afterwards.

#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"

#include <gtest/gtest.h>
#include <memory>

class MemoryRegistry : public ::testing::Test {
protected:
    void SetUp() override { m_previous = Registry::Install(std::make_unique<MemoryRegistryBackend>()); }
    void TearDown() override { Registry::Install(std::move(m_previous)); }

private:
    std::unique_ptr<RegistryBackend> m_previous;
};
