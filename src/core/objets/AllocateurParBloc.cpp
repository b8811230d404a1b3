/*
 * Hands out fixed-size items from a chain of growing blocks and reuses returned ones through a
 * list threaded through the items themselves. An optional slot after the data holds the
 * allocator's address while an item is out and null once it is returned, which tells live items
 * from free ones. The raw-object allocator adds construction and destruction, and its Clear
 * finalises the objects still out before the blocks are freed.
 */
#include "core/objets/AllocateurParBloc.h"

#include <cstddef>
#include <cstring>

namespace {
constexpr uint32_t Arrondir8(uint32_t ATaille) { return (ATaille + 7) & ~uint32_t(7); }
// Items keep the platform's largest alignment: blocks start on it, the header is padded to
// it, and every item's size is a multiple of it.
static_assert(alignof(std::max_align_t) <= 16);
constexpr uint32_t Arrondir16(uint32_t ATaille) { return (ATaille + 15) & ~uint32_t(15); }
constexpr std::size_t TailleEntete = 32;
constexpr std::align_val_t AlignementBloc{16};
} // namespace

// At least 8 bytes, so that a returned item can hold the free-list link. A size of 20 gives 24
// bytes of data and a 32-byte item.
TAllocateurParBloc::TAllocateurParBloc(uint32_t ATailleElement, uint32_t ANombrePremierBloc)
    : FTailleDonnees(Arrondir8(ATailleElement < 8 ? 8 : ATailleElement)),
      FTailleElement(Arrondir16(FTailleDonnees)),
      FTailleBlocSuivant(ANombrePremierBloc ? ANombrePremierBloc : 1),
      FTaillePremierBloc(FTailleBlocSuivant) {
    static_assert(sizeof(TBloc) <= TailleEntete && TailleEntete % 16 == 0);
}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

// Changes the item stride, so it must run before the first allocation. With 32 bytes of data the
// slot sits at offset 32 and items take 48 bytes.
void TAllocateurParBloc::ReserverPointeurRetour() {
    FDecalageRetour = FTailleDonnees;
    FTailleElement = Arrondir16(FTailleDonnees + 8);
}

void *TAllocateurParBloc::Allouer() {
    std::byte *element;
    if (FLibres) {
        element = static_cast<std::byte *>(FLibres);
        std::memcpy(&FLibres, element, sizeof(void *));
    } else {
        if (FRestants == 0) {
            const std::size_t taille =
                TailleEntete + std::size_t(FTailleBlocSuivant) * FTailleElement;
            auto *memoire = static_cast<std::byte *>(::operator new(taille, AlignementBloc));
            auto *bloc =
                ::new (memoire) TBloc{memoire + TailleEntete, FTailleBlocSuivant, FPremierBloc};
            FPremierBloc = bloc;
            FPosition = bloc->PremierElement;
            FRestants = FTailleBlocSuivant;
            // The + 1 lets even a block of one item grow: 1, 2, 4, 7.
            FTailleBlocSuivant = FTailleBlocSuivant + FTailleBlocSuivant / 2 + 1;
        }
        element = FPosition;
        FPosition += FTailleElement;
        --FRestants;
    }
    ++FNombreVivants;
    if (FDecalageRetour) {
        TAllocateurParBloc *moi = this;
        std::memcpy(element + FDecalageRetour, &moi, sizeof(moi));
    }
    return element;
}

void TAllocateurParBloc::Liberer(void *AElement) {
    auto *element = static_cast<std::byte *>(AElement);
    // The slot starts at offset 8 or later, so the link written next leaves this null mark intact.
    if (FDecalageRetour) std::memset(element + FDecalageRetour, 0, 8);
    std::memcpy(element, &FLibres, sizeof(void *));
    FLibres = element;
    --FNombreVivants;
}

TAllocateurParBloc *TAllocateurParBloc::AllocateurDe(const void *AElement, uint32_t ADecalage) {
    TAllocateurParBloc *a;
    std::memcpy(&a, static_cast<const std::byte *>(AElement) + ADecalage, sizeof(a));
    return a;
}

bool TAllocateurParBloc::PointeurRetourPose(const void *AElement) const {
    return FDecalageRetour && AllocateurDe(AElement, FDecalageRetour) != nullptr;
}

void TAllocateurParBloc::Clear() {
    for (TBloc *b = FPremierBloc; b;) {
        TBloc *suivant = b->Suivant;
        ::operator delete(static_cast<void *>(b), AlignementBloc);
        b = suivant;
    }
    FPremierBloc = nullptr;
    FTailleBlocSuivant = FTaillePremierBloc;
    FPosition = nullptr;
    FRestants = 0;
    FLibres = nullptr;
    FNombreVivants = 0;
}

TAllocateurRawObjects::TAllocateurRawObjects(const TDescriptionObjetBrut &AClasse,
                                             uint32_t ANombrePremierBloc, bool ADetruireParFree)
    : TAllocateurParBloc(AClasse.Taille, ANombrePremierBloc), FClasse(AClasse),
      FDetruireParFree(ADetruireParFree), FABesoinFinalisation(AClasse.ABesoinFinalisation) {
    if (FDetruireParFree || FABesoinFinalisation) ReserverPointeurRetour();
}

// Clears here because the base destructor runs only the base Clear, which frees blocks without
// destroying objects.
TAllocateurRawObjects::~TAllocateurRawObjects() { TAllocateurRawObjects::Clear(); }

void *TAllocateurRawObjects::AllouerObjet() {
    void *p = TAllocateurParBloc::Allouer();
    // Covers the object's bytes only; the back-pointer Allouer has just written lies beyond them.
    std::memset(p, 0, FClasse.Taille);
    FClasse.Construire(p);
    return p;
}

void TAllocateurRawObjects::DetruireObjet(void *AObjet) {
    if (FDetruireParFree) {
        FClasse.Detruire(AObjet);
        // A null slot means the destruction already returned the item; a second return would put
        // it in the free list twice.
        if (PointeurRetourPose(AObjet)) Liberer(AObjet);
    } else {
        if (FABesoinFinalisation) FClasse.Detruire(AObjet);
        Liberer(AObjet);
    }
}

// Liberer moves neither the blocks nor FPosition, so the walk stays valid while items are
// returned.
void TAllocateurRawObjects::DetruireTousLesObjets() {
    PourChaqueElementUtilise([this](std::byte *p) {
        if (PointeurRetourPose(p)) DetruireObjet(p);
    });
}

void TAllocateurRawObjects::Clear() {
    if (NombreVivants() > 0 && (FDetruireParFree || FABesoinFinalisation)) DetruireTousLesObjets();
    TAllocateurParBloc::Clear();
}
