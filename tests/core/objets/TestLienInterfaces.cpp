/*
 * Checks a registry that gives one link per GUID, through which one side finds the interface the
 * other has set, and an object that owns a file descriptor. A link holds its interface without
 * counting it, so the target must be kept alive elsewhere.
 */
#include "core/objets/LienInterfaces.h"
#include "core/objets/ObjHandle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
constexpr TGUID GuidA = GuidDe("{06C398D4-51C6-4B38-AA68-39561F3E7773}");
constexpr TGUID GuidB = GuidDe("{0DC931A5-3048-4BB2-AC5F-079866C89B72}");

class TCible : public TObjetInterfacable {
public:
    TCible() : TObjetInterfacable(true) {}
};

// F_GETFD only reads the descriptor's flags, so the probe changes nothing and fails on a closed
// descriptor.
bool EstOuvert(int AFd) { return ::fcntl(AFd, F_GETFD) != -1; }
} // namespace

TEST(LienInterfaces, UnLienParGuidEtLeRegistreMeurtAvecLeDernier) {
    // Never deleted here: the links keep the registry alive, so registre must not be used once the
    // last is gone.
    auto *registre = new TReferencementMutuelDInterfaces;
    TPtr<ILienInterfaces> a = registre->GetLienInterfaces(GuidA);
    EXPECT_EQ(registre->GetLienInterfaces(GuidA), a);

    // No link for B: the look-up answers empty and leaves nothing behind.
    EXPECT_FALSE(a->GetInterfaceLiee(GuidB));

    TPtr<TCible> x = Creer<TCible>(), y = Creer<TCible>();
    a->SetInterface(x->CommeInterface());
    TPtr<ILienInterfaces> b = registre->GetLienInterfaces(GuidB);
    b->SetInterface(y->CommeInterface());
    EXPECT_EQ(x->RefCount(), 1); // held, not counted
    EXPECT_EQ(a->GetInterfaceLiee(GuidB).get(), y->CommeInterface());
    EXPECT_EQ(b->GetInterfaceLiee(GuidA).get(), x->CommeInterface());

    // Dropping A's only link removes its entry, although x itself is still alive.
    a = nullptr;
    EXPECT_FALSE(b->GetInterfaceLiee(GuidA));
    b = nullptr; // the last link frees the registry (a leak check would report it otherwise)
}

TEST(ObjHandle, FermeLAncienHandleSeulementQuandIlChange) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    {
        TPtr<IHandle> h = CreerObjHandle(THandle(fds[0]));
        // Closing on an unchanged value would leave the object holding a dead descriptor.
        h->SetHandle(THandle(fds[0]));
        EXPECT_TRUE(EstOuvert(fds[0]));
        h->SetHandle(THandle(fds[1]));
        EXPECT_FALSE(EstOuvert(fds[0]));
        EXPECT_TRUE(EstOuvert(fds[1]));
    }
    EXPECT_FALSE(EstOuvert(fds[1]));
    // No handle: nothing to close.
    TPtr<IHandle> vide = CreerObjHandle(INVALID_HANDLE_VALUE);
    vide->SetHandle(INVALID_HANDLE_VALUE);
}
