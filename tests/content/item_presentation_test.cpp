/*
 * Checks that each item type in the default design data gets a centred model and a sound from the
 * shared presentation, and that a type it does not know gets neither.
 */
#include "content/item_presentation.h"

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_filter.h"

namespace {

using content::DefaultItemPresentation;

TEST(DefaultItemPresentation, EveryItemOfTheDesignDataHasAModelCentredOnItsParentAndASound) {
    const content::DesignDataLoadResult loaded = content::LoadDesignData(content::DefaultContentFolder());
    ASSERT_TRUE(loaded.Succeeded());
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    const DefaultItemPresentation& presentation = DefaultItemPresentation::Shared();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(loaded.Data->GetItemList().Items.empty());

    for (const game::ItemType* item : loaded.Data->GetItemList().Items) {
        SCOPED_TRACE(item->ItemName);
        engine::GameObject& body = scene.CreateGameObject("Body");
        engine::GameObject* model = presentation.AddItemModel(*item, body);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetTransform().Parent(), &body.GetTransform());
        const auto* filter = model->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        const engine::Bounds& bounds = filter->SharedMesh()->Bounds();
        // A mesh's middle need not lie at its origin, so the model's offset has to cancel it: a
        // centre at (0, 0.2, 0) needs a local position of (0, -0.2, 0).
        EXPECT_EQ(model->GetTransform().LocalPosition() + bounds.center, engine::Vector3(0.0f));
        EXPECT_FLOAT_EQ(presentation.ModelHeight(*item), bounds.Size().y);
        EXPECT_GT(presentation.ModelHeight(*item), 0.0f);
        ASSERT_NE(presentation.CollectionSound(*item), nullptr);
        EXPECT_EQ(presentation.CollectionSound(*item), presentation.CollectionSound(*item)) << "made once";
    }
}

TEST(DefaultItemPresentation, AKindWithoutAModelOrSoundGetsNone) {
    engine::Runtime runtime;
    engine::GameObject& body = runtime.Scenes().CreateScene("Test").CreateGameObject("Body");
    // The names are filled in but unknown, so the nulls below come from a failed lookup and not
    // from empty fields.
    const game::ItemType unknown{.ItemName = "Gold", .ItemObject = "gold", .ItemCollectionSound = "ding"};

    EXPECT_EQ(DefaultItemPresentation::Shared().AddItemModel(unknown, body), nullptr);
    // A failed lookup must also leave no empty child behind on the body.
    EXPECT_EQ(body.GetTransform().ChildCount(), 0u);
    EXPECT_EQ(DefaultItemPresentation::Shared().ModelHeight(unknown), 0.0f);
    EXPECT_EQ(DefaultItemPresentation::Shared().CollectionSound(unknown), nullptr);
}

} // namespace
