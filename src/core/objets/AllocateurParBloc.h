#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

// Fixed-size items carved out of growing blocks (10, 16, 25, 38... items), with a free
// list: the last item returned is the first handed out again. Memory goes back to the
// system only through Clear or destruction. Items are not cleared. Each item has the
// platform's largest alignment (16 bytes): item sizes are rounded up to a multiple of it.
class TAllocateurParBloc {
public:
    TAllocateurParBloc(uint32_t ATailleElement, uint32_t ANombrePremierBloc);
    virtual ~TAllocateurParBloc();
    TAllocateurParBloc(const TAllocateurParBloc &) = delete;
    TAllocateurParBloc &operator=(const TAllocateurParBloc &) = delete;

    void *Allouer();
    void Liberer(void *AElement);
    virtual void Clear();

    uint32_t TailleElement() const { return FTailleElement; }
    uint32_t NombreVivants() const { return FNombreVivants; }
    // Offset of the slot holding the allocator's address in handed-out items; 0 for none.
    uint32_t DecalagePointeurRetour() const { return FDecalageRetour; }
    // The allocator of a handed-out item, read from its slot (empty once returned).
    static TAllocateurParBloc *AllocateurDe(const void *AElement, uint32_t ADecalage);

protected:
    struct TBloc {
        std::byte *PremierElement;
        uint32_t Nombre;
        TBloc *Suivant;
    };

    // Reserves an 8-byte slot after the object in each item for the back-pointer.
    void ReserverPointeurRetour();
    bool PointeurRetourPose(const void *AElement) const;
    // Calls AVisiter on every item ever handed out from the blocks (live or returned).
    template <class F> void PourChaqueElementUtilise(F AVisiter) const {
        for (TBloc *b = FPremierBloc; b; b = b->Suivant) {
            std::byte *fin = b == FPremierBloc
                                 ? FPosition
                                 : b->PremierElement + std::size_t(b->Nombre) * FTailleElement;
            for (std::byte *p = b->PremierElement; p < fin; p += FTailleElement) AVisiter(p);
        }
    }

private:
    TBloc *FPremierBloc = nullptr;
    uint32_t FNombreVivants = 0;
    // The object's part of an item, rounded to 8: the back-pointer's slot comes after it.
    uint32_t FTailleDonnees;
    uint32_t FTailleElement;
    uint32_t FDecalageRetour = 0;
    uint32_t FTailleBlocSuivant;
    uint32_t FTaillePremierBloc;
    uint32_t FRestants = 0;
    void *FLibres = nullptr;
    std::byte *FPosition = nullptr;
};

// How to make and unmake the objects an allocator of raw objects holds.
struct TDescriptionObjetBrut {
    uint32_t Taille;
    void (*Construire)(void *);
    void (*Detruire)(void *);
    // The object's destructor has work to do (strings, references and the like).
    bool ABesoinFinalisation;

    template <class T> static TDescriptionObjetBrut De() {
        static_assert(alignof(T) <= alignof(std::max_align_t),
                      "alignement trop grand pour un allocateur par bloc");
        return {uint32_t(sizeof(T)), [](void *p) { ::new (p) T(); },
                [](void *p) { static_cast<T *>(p)->~T(); }, !std::is_trivially_destructible_v<T>};
    }
};

// Objects of one class held in the items of a block allocator. With ADetruireParFree the
// object's own destruction is expected to hand its item back through the back-pointer;
// an item still marked afterwards is returned here.
class TAllocateurRawObjects : public TAllocateurParBloc {
public:
    TAllocateurRawObjects(const TDescriptionObjetBrut &AClasse, uint32_t ANombrePremierBloc,
                          bool ADetruireParFree);
    ~TAllocateurRawObjects() override;

    // A fresh object: memory cleared, then constructed.
    void *AllouerObjet();
    virtual void DetruireObjet(void *AObjet);
    // Destroys every object handed out and not returned.
    void DetruireTousLesObjets();
    void Clear() override;

private:
    TDescriptionObjetBrut FClasse;
    bool FDetruireParFree;
    bool FABesoinFinalisation;
};
