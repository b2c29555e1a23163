/*
 * Exercises the object pools from code and from content: component pools, pools that record what
 * is taken, shared asset pools and pools declared as assets. Token logs each hook it receives into
 * one string, so a single comparison proves both which hooks ran and in what order. The Pools
 * tests build their pools directly, while PoolAssets first writes content and then starts the
 * engine, because the pools listed in the settings are built during start.
 */
#include "framework/core/pools/asset_pool.h"
#include "framework/core/pools/assets/particle_pool_object.h"
#include "framework/core/pools/assets/pool_object_reference.h"
#include "framework/core/pools/component_record_pool.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Token : PoolElementBehaviour {
    void OnCreateInPool() override { hooks += "create "; }
    // Logs the node's state to pin the order on reuse: the element hears of the get while still
    // inactive, so the hook can prepare it before it is seen. A newly created element is already
    // active at that point.
    void OnGetInPool() override { hooks += Node().IsActive() ? "get " : "get-inactive "; }
    void OnReleaseInPool() override { hooks += "release "; }
    void OnDestroyInPool() override { hooks += "destroy "; }

    std::string hooks;
};

struct OtherToken : PoolElementBehaviour {};

struct TokenUser : Component {
    static void Describe(TypeBuilder<TokenUser>& type) {
        type.Field("tokens", &TokenUser::tokens).Field("others", &TokenUser::others);
    }

    PoolObjectReference<Token> tokens;
    PoolObjectReference<OtherToken> others;
};

struct Scrap : Asset {};

const RegisterTypes<Token, TokenUser> kTypes;

struct Pools : EngineTest {
    // Each call makes a new template, so a test that wants two pools of one template has to keep
    // the reference.
    static Token& Source() { return SceneObject::CreateTemplate("token").AddComponent<Token>(); }
};

TEST_F(Pools, AnElementIsToldOfEachStep) {
    ComponentPool<Token> pool(Source(), nullptr, {.maxSize = 1});
    Token& first = pool.Get();
    const Ref<Token> second = pool.Get();
    first.Node().SetParent(nullptr);
    first.ReturnToPool();
    EXPECT_EQ(first.Node().Path(), "pools_v2/token_pool/token");
    EXPECT_THROW(pool.Release(first), Failure);

    // One element is already idle and maxSize is 1, so this release destroys the second one after
    // its release hook instead of keeping it.
    pool.Release(second);
    EXPECT_EQ(second->hooks, "create get release destroy ");
    RunFrames();
    EXPECT_FALSE(second);

    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_EQ(first.hooks, "create get release get-inactive ");
    EXPECT_TRUE(first.Node().IsActive());
}

TEST_F(Pools, EachPoolOfOneTemplateHasAParentOfItsOwn) {
    Token& source = Source();
    const ComponentPool<Token> first(source);
    const ComponentPool<Token> second(source);
    EXPECT_NE(first.Parent(), second.Parent());
    for (const SceneObject& parent : At("pools_v2").Children()) EXPECT_EQ(parent.Name(), "token_pool");
    EXPECT_EQ(At("pools_v2").Children().size(), 2u);
}

TEST_F(Pools, PlacedElementsAreAdoptedAndForeignOnesRefused) {
    LoadObjects("[{name: placed, components: [Token]}]");
    ComponentPool<Token> pool(Source());
    // Without reparenting the object stays at the root, where At("placed") still finds it.
    pool.SetParentOnRelease = false;
    pool.Release(At("placed").GetComponentsInChildren<Token>());
    EXPECT_FALSE(At("placed").IsActive());
    EXPECT_EQ(At<Token>("placed").Pool(), &pool);
    EXPECT_THROW(pool.Release(At("placed").AddComponent<OtherToken>()), CastFailure);
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(Pools, HooksCanBeSwitchedOffAndTheOwnParentGoesWithThePool) {
    std::optional<ComponentPool<Token>> pool(std::in_place, Source(), nullptr, PoolConfig{.abstractionSupport = false});
    const Ref<Token> token = pool->Get();
    token->ReturnToPool();
    EXPECT_EQ(token->hooks, "");
    // With abstraction support off, ReturnToPool does not reach the pool, so the element still
    // counts as taken.
    EXPECT_EQ(pool->CountActive(), 1);
    pool.reset();
    RunFrames();
    EXPECT_TRUE(At("pools_v2").Children().empty());
}

TEST_F(Pools, ARecordPoolKnowsWhatIsTaken) {
    std::optional<ComponentRecordPool<Token>> pool(Source());
    const std::vector<Ref<Token>> tokens{pool->Get(), pool->Get(), pool->Get(), pool->Get()};
    pool->Release(tokens[1]);
    EXPECT_THAT(pool->ActiveElements(), ElementsAre(tokens[0], tokens[2], tokens[3]));

    // ReleaseAll must skip an element destroyed while taken. The three idle ones are the one
    // released earlier and the two survivors.
    DestroyNow(tokens[3]->Node());
    pool->ReleaseAll();
    EXPECT_TRUE(pool->ActiveElements().empty());
    EXPECT_EQ(pool->CountInactive(), 3);

    const Token& taken = pool->Get();
    pool->Clear();
    // Clear forgets a taken element without calling its release or destroy hook, so the count
    // drops to 0 while the element lives on.
    EXPECT_EQ(taken.hooks, "create get release get-inactive ");
    EXPECT_EQ(pool->CountAll(), 0);

    pool->Get();
    pool.reset();
    EXPECT_THAT(TakeErrors(), ElementsAre("Active elements in ComponentRecordPool<Token> were not released!"));
}

TEST_F(Pools, AssetsAreBlankOrCopied) {
    Scrap& blank = SharedAssetPool<Scrap>::Get();
    blank.SetName("source");
    EXPECT_EQ(AssetPool<Scrap>(blank).Get().Name(), "source");
    SharedAssetPool<Scrap>::Release(blank);
    // The scoped handle is a temporary that gives the asset back at the end of this statement,
    // which is why the next Get receives the same one.
    EXPECT_EQ(&*SharedAssetPool<Scrap>::GetScoped(), &blank);
    EXPECT_EQ(&SharedAssetPool<Scrap>::Get(), &blank);
}

struct PoolAssets : EngineTest {
    // Content has to be in place before Start, which reads the settings. The doubled braces are
    // literal ones for fmt::format.
    void StartWith(std::string_view containers) {
        WriteContent("token", "{name: token, components: [Token]}");
        WriteContent("tokens", "{type: UniversalPoolObject, _serializedTargetType: Token, _elementTemplate: token}");
        WriteContent("settings/pooling", fmt::format("{{type: PoolingProjectSettings, _containers: {}}}", containers));
        Start();
    }
};

TEST_F(PoolAssets, AreReachedThroughTypedReferences) {
    StartWith("[{_poolObjects: [tokens]}, {_poolObjects: [{type: ComponentPoolObject, _elementTemplate: token}]}]");
    EXPECT_EQ(At("pools_v2").Children().size(), 2u);
    // Both references name the same pool asset; the declared element type alone decides which is
    // valid.
    LoadObjects("[{name: user, components: [{TokenUser: {tokens: tokens, others: tokens}}]}]");
    const TokenUser& user = At<TokenUser>("user");
    EXPECT_FALSE(user.tokens.IsInvalid());
    EXPECT_TRUE(user.others.IsInvalid());

    const Ref<Token> token = user.tokens.Get();
    user.tokens.Release(token);
    EXPECT_EQ(user.tokens.Get(), token);
    Guarded([&] { user.others.Get(); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid requested type OtherToken. Pool target type is Token.")));
}

TEST_F(PoolAssets, AnEffectGivesItselfBackOnce) {
    WriteContent("spark", "{components: [{ParticleSystem: {duration: 0.1, lifetime: 0.1}}, PoolableParticle]}");
    WriteContent("sparks", "{type: ParticlePoolObject, _elementTemplate: spark}");
    StartWith("[{_poolObjects: [sparks]}]");
    auto& pool = Assets::Load<ParticlePoolObject>("sparks");

    PoolableParticle& effect = pool.Get();
    effect.GetParticleSystem().Play();
    EXPECT_TRUE(RunUntil([&] { return !effect.Node().IsActive(); }, 1));

    EXPECT_EQ(&pool.Get(), &effect);
    effect.GetParticleSystem().Play();
    // The effect is returned by hand while playing, so the stop callback that follows finds it
    // already in the pool and must not release it again.
    pool.Release(effect);
    EXPECT_NO_THROW(effect.OnParticlesStopped());
}

TEST_F(PoolAssets, AFaultEndsTheStartUpWalk) {
    const std::pair<const char*, const char*> cases[] = {
        {"~", "PoolObjectsContainer at index 0 is null! Check your project settings."},
        {"{name: effects, _poolObjects: [~]}", "PoolObject at index 0 of effects is null!"},
        {"{_poolObjects: [{type: ComponentPoolObject}]}", "Pool element template is null!"},
        {"{_poolObjects: [{type: UniversalPoolObject, _elementTemplate: token, _serializedTargetType: {_type: Gone}}]}",
         "Pool target type not found. Serialized type data: SerializableType asm engine t Gone"},
    };
    // The faulty container stands first and a good one second. A single error and a NullFailure
    // from the good pool show that set-up stops at the fault rather than stepping over it.
    for (const auto& [container, message] : cases) {
        StartWith(fmt::format("[{}, {{_poolObjects: [tokens]}}]", container));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_THROW(Assets::Load<UniversalPoolObject>("tokens").Get<Token>(), NullFailure);
    }
}

}  // namespace
}  // namespace framework
