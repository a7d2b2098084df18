#pragma once
// The base of every test fixture: the editor's whole state is reset before and after each
// test (EditorState::ResetAll), so a test never sees what another left behind, in any order.
#include <gtest/gtest.h>

#include "app/EditorState.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override { EditorState::ResetAll(); }
    void TearDown() override { EditorState::ResetAll(); }
};
