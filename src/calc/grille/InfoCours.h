#pragma once

#include "calc/grille/InfoGrilleDim.h"
#include "core/conteneurs/Ensemble.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/Liste.h"

#include <QHash>
#include <QList>

#include <compare>
#include <cstdint>
#include <functional>
#include <span>

// The courses the grids of one display show (TInfoCours, shared by every grid and counted by
// its holders) and their blocks, one per band (TInfoBloc), with the containers that hold them.
// Band -1 stands for no band.

using TypeGenreRef = int32_t;

enum TypeMarqueBloc : uint8_t {
    cBlocNormal,
    cBlocSelectionne,
    cBlocSelectionAux,
    cBlocPermutable,
    cBlocPermutableAvecPb,
    cBlocGenant
};
using TypeMarquesBloc = TEnsembleDe<TypeMarqueBloc, cBlocNormal, cBlocGenant>;

enum TypePlacabiliteInfoCours : uint8_t {
    cInfoCoursPlace,
    cInfoCoursNonPlace,
    cInfoCoursManuel,
    cInfoCoursSimulePlace,
    cInfoCoursSimuleNonPlace,
    cInfoCoursSpecialeMarqueur
};

enum TypeInfoCoursExterne : uint8_t { cExterneNon, cExterneNonPlace, cExterneMarqueur };

enum TypeAjoutCours : uint8_t {
    cCoursAjoute,
    cCoursReutilise,
    cCoursReutiliseNonMontrable,
    cCoursSupprime
};

enum TypeNotifDeselection : uint8_t {
    cNotifDeselecAvantSelec,
    cNotifDeselecSeule,
    cNotifDeselecAuxAvantSelec,
    cNotifDeselecAuxSeule
};

// A course reference, ordered by genre then number.
struct TypeIntegerCardinal {
    int32_t Genre = 0;
    uint32_t Numero = 0;

    constexpr TypeIntegerCardinal() = default;
    constexpr TypeIntegerCardinal(int32_t AGenre, uint32_t ANumero)
        : Genre(AGenre), Numero(ANumero) {}
    friend constexpr bool operator==(const TypeIntegerCardinal &,
                                     const TypeIntegerCardinal &) = default;
    friend constexpr std::strong_ordering operator<=>(const TypeIntegerCardinal &,
                                                      const TypeIntegerCardinal &) = default;
};
size_t qHash(const TypeIntegerCardinal &ACle, size_t AGraine = 0) noexcept;

// A set of course references; number 0 stands for every course of its genre where the
// controllers read it.
using TypeEnsembleIntegerCardinal = TypeEnsemble<TypeIntegerCardinal>;

// One course a grid declares.
struct TypeRefEtPosition {
    TypeGenreRef GenreRef = 0;
    uint32_t NumeroRef = 0;
    TypePosition Position;

    static TypeRefEtPosition Create(TypeGenreRef AGenreRef, uint32_t ANumeroRef,
                                    const TypePosition &APosition) {
        return TypeRefEtPosition{AGenreRef, ANumeroRef, APosition};
    }
};

// The key of a block's mark across a rebuild.
struct TypeHashBloc {
    int32_t GenreHash = 0;
    uint32_t NumeroHash = 0;
    int32_t TrancheHash = 0;
    friend bool operator==(const TypeHashBloc &, const TypeHashBloc &) = default;
};
size_t qHash(const TypeHashBloc &ACle, size_t AGraine = 0) noexcept;

using TypeDictionnaireMarques = QHash<TypeHashBloc, TypeMarqueBloc>;

// Deletes the temporary course (genre, number) a course information stands for.
using TypeMethodeSuppressionCoursTmp = std::function<void(TypeGenreRef, uint32_t)>;

class TInfoCours;
class TInfoBloc;

// Blocks in order, not owned. Growth 8, then count + count / 2. The strict accessors raise
// ERangeError outside 0 to count - 1.
class TypeListeInfoBlocs : public TypeListe<TInfoBloc *> {
public:
    using TypeListe<TInfoBloc *>::TypeListe;
    TypeListeInfoBlocs() = default;
    TypeListeInfoBlocs(const TypeListe<TInfoBloc *> &AListe) : TypeListe<TInfoBloc *>(AListe) {}

    TInfoBloc *Item(int32_t APos) const;
    void SetItemStrict(int32_t APos, TInfoBloc *ABloc);
    // The first occurrence from ADebut (negative: from the end), negative when none.
    int32_t Chercher(TInfoBloc *ABloc, int32_t ADebut = 0) const { return IndexOf(ABloc, ADebut); }
    // The last occurrence before AApresFin (0: the end), negative when none.
    int32_t ChercherDepuisFin(TInfoBloc *ABloc, int32_t AApresFin = 0) const {
        return LastIndexOf(ABloc, AApresFin);
    }
    // The position covering every block's course position: their bands when they share one
    // band, no band otherwise.
    TypePosition PositionCouvrante() const;
};

// Course informations ordered by (class, genre, number).
struct TOrdreInfoCours {
    static int32_t Comparer(const TInfoCours *A, const TInfoCours *B);
    static bool Egal(const TInfoCours *A, const TInfoCours *B) { return Comparer(A, B) == 0; }
};
using TypeEnsembleInfoCours = TypeEnsemble<TInfoCours *, TOrdreInfoCours>;

// One course shown by the grids of a display. Freed with delete once its last holder goes
// (the block layer does it); it owns its blocks.
class TInfoCours {
public:
    TInfoCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef, const TypePosition &APosition);
    TInfoCours(const TInfoCours &) = delete;
    TInfoCours &operator=(const TInfoCours &) = delete;
    // Frees the blocks, then deletes the temporary course and takes back the copied one.
    virtual ~TInfoCours();

    // The base makes no copy.
    virtual TInfoCours *Cloner() { return nullptr; }
    virtual void DeterminerRetaillabiliteHoraires(TypeHoraire AHoraireMin, TypeHoraire AHoraireMax,
                                                  const TypePosition &APosition,
                                                  bool &ACommenceAvant, bool &ACommenceApres,
                                                  bool &AFinitAvant, bool &AFinitApres);
    virtual void DeterminerRetaillabiliteCouloirs(const TypePosition &APosition,
                                                  int32_t APremierCouloir, int32_t ADernierCouloir,
                                                  bool &APlusCouloirGauche,
                                                  bool &AMoinsCouloirGauche,
                                                  bool &AMoinsCouloirDroite,
                                                  bool &APlusCouloirDroite);
    virtual uint32_t NumeroRefPere() { return 0; }
    virtual bool EstRefValide() { return true; }
    virtual bool EstSelectionAux() { return false; }
    virtual TypePosition PositionOccupee() { return Position; }

    TypeIntegerCardinal GetRef() const { return {GenreRef, NumeroRef}; }
    TypeIntegerCardinal GetRefOrigine() const;
    const TypeIntegerCardinal &OrigineSimule() const { return FOrigineSimule; }
    bool EstSimule() const { return FOrigineSimule.Numero != 0; }
    TypeInfoCoursExterne Externe() const { return FExterne; }
    const TypeIntegerCardinal &DependanceExterne() const { return FDependanceExterne; }
    int32_t RefCount() const { return FRefCount; }

    void DeclarerManuel(const TypeMethodeSuppressionCoursTmp &ASuppresseur);
    void DeclarerSimule(uint32_t ACoursLocal, TypeGenreRef AGenreLocal,
                        const TypeMethodeSuppressionCoursTmp &ASuppresseur);
    void DeclarerNonSimule();
    void DeclarerExterneNonPlace();
    // Counted by its markers only, from 0.
    void DeclarerExterneSpecialeMarqueur(const TInfoCours &ADependantDe);
    void EnleverDependanceExterneSpecialeMarqueur() { FDependanceExterne.Numero = 0; }

    void AddRef() { ++FRefCount; }
    // True when the last holder has gone (the count was below 2); never below 0.
    bool DecRef();
    // Only for a special marker (false otherwise): true when the count falls below 1.
    bool IncRefMarqueur(int32_t ADelta);

    TypePlacabiliteInfoCours Placabilite() const;
    // Takes the duplicate's blocks and the larger of the two counts.
    void CapturerBlocs(TInfoCours &ADoublon);
    TInfoBloc *InstancierInfoBloc(int32_t ATranche);
    // Position, its bands those of the blocks carrying one of the marks, residues left out.
    TypePosition GetPositionMarquee(TypeMarquesBloc AMarques) const;

    TypeGenreRef GenreRef;
    uint32_t NumeroRef;
    TypePosition Position;
    TypeListeInfoBlocs InfosBlocs;

private:
    int32_t FRefCount = 1;
    TypeIntegerCardinal FOrigineSimule;
    TypeMethodeSuppressionCoursTmp FSuppresseurTmp;
    TypeInfoCoursExterne FExterne = cExterneNon;
    TypeIntegerCardinal FDependanceExterne;
};

// The block of a course in one band; band -1 makes it a residue, no longer shown.
class TInfoBloc {
public:
    TInfoBloc(TInfoCours *ACours, int32_t ATranche) : FInfoCours(ACours), FTranche(ATranche) {}
    TInfoBloc(const TInfoBloc &) = delete;
    TInfoBloc &operator=(const TInfoBloc &) = delete;
    virtual ~TInfoBloc();

    TypeHashBloc PseudoHash(bool ADetailTranche) const;
    TypeHashBloc PseudoHashPere(bool ADetailTranche) const;
    // A block whose band left its course's bands becomes a residue for good.
    bool EstResiduInvalide();
    // False when already so; replacing a permutable mark moves the permutation counter.
    bool Marquer(TypeMarqueBloc AMarque);
    void SetBande(int32_t ABande, int32_t ANbBandes) {
        FBande = ABande;
        FNbBandes = ANbBandes;
    }
    bool ConcerneMemeCours(std::span<TInfoBloc *const> AAutresBlocs) const;

    // Process-wide: how many times a permutable mark was replaced.
    static int32_t CompteurChangementsPermutation();

    TypeMarqueBloc FMarque = cBlocNormal;
    TInfoCours *FInfoCours;
    int32_t FTranche;
    int32_t FBande = 0;
    int32_t FNbBandes = 0;
};

// Which bands of which course carried which mark; the band list {-1} stands for every band.
class TTranchesParRefCoursMarque {
public:
    struct TCle {
        TypeIntegerCardinal Ref;
        TypeMarqueBloc Marque = cBlocNormal;
        friend bool operator==(const TCle &, const TCle &) = default;
    };

    TTranchesParRefCoursMarque() = default;
    TTranchesParRefCoursMarque(const TTranchesParRefCoursMarque &ASource) = default;
    TTranchesParRefCoursMarque &operator=(const TTranchesParRefCoursMarque &) = delete;
    static TTranchesParRefCoursMarque CreateViaBloc();

    void AddToutesTranches(TypeGenreRef AGenreRef, std::span<const uint32_t> AListeCours,
                           TypeMarqueBloc AMarque);
    void AddPourTranches(TypeGenreRef AGenreRef, uint32_t ANoCours, TypeMarqueBloc AMarque,
                         std::span<const int32_t> ATranches);
    // Appends a band under the key, adding the key when absent.
    void AjouterTranche(const TypeIntegerCardinal &ARef, TypeMarqueBloc AMarque, int32_t ATranche);
    void Vider();
    // OrigineViaBloc stays as it was.
    void Assign(const TTranchesParRefCoursMarque &ASource);

    bool Contient(const TypeIntegerCardinal &ARef, TypeMarqueBloc AMarque) const;
    // Empty when the key is absent.
    QList<int32_t> Tranches(const TypeIntegerCardinal &ARef, TypeMarqueBloc AMarque) const;
    int32_t Count() const { return int32_t(FPaires.size()); }
    const QHash<TCle, QList<int32_t>> &Paires() const { return FPaires; }

    TypeIntegerCardinal CoursNonPlace;
    bool OrigineViaBloc = false;

private:
    // A key already present raises EListError.
    void Ajouter(const TCle &ACle, const QList<int32_t> &ATranches);

    QHash<TCle, QList<int32_t>> FPaires;
};
size_t qHash(const TTranchesParRefCoursMarque::TCle &ACle, size_t AGraine = 0) noexcept;
