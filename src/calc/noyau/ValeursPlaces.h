#pragma once

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/CoursGenants.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursAInterdire.h"
#include "calc/noyau/ValeursCycleParPlacePlus.h"
#include "core/conteneurs/Domaine.h"
#include "core/options/OptionsLibrairies.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <vector>

class TBaseViVur;
class TCumulParPlace;
class TDiagnostics;
class TTableauDomaine;
class TValeursIntermediaires;
class TViolable;

// The causes of unavailability (of the course, its resources, the school, closed periods):
// their blue range is not narrowed to what was just forbidden.
const TypeDiagnostics &DiagnosticsIndisponibilite();

// The kinds recorded at one place and cycle as two words, bit n for kind n: the order of the
// bits of TypeDiagnostics, so that a read is a copy and a record one OR on a word. Bytes
// would make every record a character store, after which the compiler reloads everything.
struct TypeCelluleDiagnostics {
    uint64_t Mots[2] = {0, 0};

    static constexpr bool EstMembre(TypeDiagnostic AGenre) {
        return uint32_t(AGenre) <= uint32_t(TypeDiagnostics::OrdinalDernier);
    }
    // A value outside the kinds changes nothing, as in TypeDiagnostics.
    void Inclure(TypeDiagnostic AGenre) {
        if (EstMembre(AGenre)) Mots[AGenre >> 6] |= uint64_t(1) << (AGenre & 63);
    }
    void Exclure(TypeDiagnostic AGenre) {
        if (EstMembre(AGenre)) Mots[AGenre >> 6] &= ~(uint64_t(1) << (AGenre & 63));
    }
    bool Contient(TypeDiagnostic AGenre) const {
        return EstMembre(AGenre) && (Mots[AGenre >> 6] >> (AGenre & 63) & 1) != 0;
    }
    bool EstVide() const { return (Mots[0] | Mots[1]) == 0; }
    void Ajouter(const TypeCelluleDiagnostics &ACellule) {
        Mots[0] |= ACellule.Mots[0];
        Mots[1] |= ACellule.Mots[1];
    }
    TypeDiagnostics EnDiagnostics() const {
        static_assert(TypeDiagnostics::BitDepart == 0 && TypeDiagnostics::NombreOctets <= 16);
        TypeDiagnostics r;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(r.Octets(), Mots, TypeDiagnostics::NombreOctets);
        else
            for (int i = 0; i < TypeDiagnostics::NombreOctets; ++i)
                r.Octets()[i] = uint8_t(Mots[i / 8] >> (8 * (i % 8)));
        return r;
    }
};

// Which evaluation the values are valid for.
struct TypeCoursEvalue {
    uint32_t Numero = 0;
    uint32_t PlaceUnique = 0;
    uint32_t JourUnique = 0;
    TypeDomaine Domaine;
    TypeDiagnostics DiagnosticsNonAppliques;
};

// The values of one evaluated course: per start place and cycle a score, whether the place
// is forbidden (impossible) or admitted only by relaxing a violable constraint (suspect), the
// diagnostics of why, and the courses in the way. Made once per grid and reused: Initialiser
// clears only the cycles of the new evaluation and those written since the last clear, so a
// cycle outside the evaluated domain reads as cleared. A place outside the grid is refused
// by every public writer and reads as forbidden.
class TValeursPlaces : public TValeursCycleParPlacePlus, public IValeursAInterdire {
public:
    explicit TValeursPlaces(const TypeInfoGrilleCalcul &AInfosBase);
    // The geometry of AModele, none of its values.
    explicit TValeursPlaces(const TValeursPlaces *AModele);
    ~TValeursPlaces() override;
    TValeursPlaces(const TValeursPlaces &) = delete;
    TValeursPlaces &operator=(const TValeursPlaces &) = delete;

    virtual void Initialiser(TContexteContraintes *AContexte, TDiagnostics *ADiagnostics,
                             TDiagnostics *ADiagsAssouplis, TypeDomaine ADomaine,
                             bool AAvecSurDiagnostic);
    void ValiderSurContexte();
    void InvaliderSaufCours(uint32_t ANumeroCoursPlace);
    bool EstValidePourCoursSurPlaceUnique(uint32_t ANumeroCoursAEvaluer, TypeDomaine ADomaine,
                                          TypeDomaine ADomaineCalculateur,
                                          const TypeDiagnostics &ADiagnosticsNonAppliques,
                                          uint32_t APlaceUnique) const;
    void ActiverSurdiagnostic(bool AVal) { FAvecSurdiagnostic = AVal && FAvecSurdiagnosticSiActif; }
    // Nil in this class whatever is given; the relaxed values keep theirs.
    void SetContrainteViolable(TViolable *AViolable) override;
    TViolable *ContrainteViolable() const { return FContrainteViolable; }

    // --- reading
    bool Possible(uint32_t ACycle, int32_t APlace) const;
    bool Possible(TypeDomaine ADomaine, int32_t APlace) const;
    bool PossibleSansAssouplissement(TypeDomaine ADomaine, int32_t APlace) const;
    TypeDomaine DomaineImpossible(int32_t APlace) const;
    TypeDomaine DomaineJusteImpossible(int32_t APlace) const override;
    TypeDomaine DomaineSuspect(int32_t APlace) const;
    // The cycles over which the course is evaluated at APlace: the possible ones of the
    // evaluation domain, for a fortnightly course its week A or B, for a splittable one
    // less every period of its calendar that is partly impossible there.
    TypeDomaine DomainePourEvaluation(TBaseViVur &ABaseViVur, int32_t APlace,
                                      TypeDomaine ADomaineEvaluation, bool AEstQuinzaine,
                                      uint32_t ANumeroCalendrier, bool AFractionnable) const;
    // The same over every place: the whole domain when one place allows it, else the best
    // domain of one place (empty for a weekly course that cannot be split).
    TypeDomaine DomainePourEvaluation(TBaseViVur &ABaseViVur, TypeDomaine ADomaineEvaluation,
                                      bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                      bool AFractionnable) const;
    // A half-board slot without service hides the half-board maxima.
    TypeDiagnostics DiagnosticsALaPlace(int32_t APlace, TypeDomaine ADomaine) const {
        TypeCelluleDiagnostics r;
        if (!EstPlace(APlace)) return r.EnDiagnostics();
        for (uint64_t b = ADomaine.Valeur & FDiagsSales & CyclesDesValeursPlaces; b; b &= b - 1)
            r.Ajouter(DiagsCellule(uint32_t(std::countr_zero(b)), APlace));
        if (r.Contient(DiagDemiPensionPasDeService) || r.Contient(DiagDemiPensionPasDeServiceSeul))
            r.Exclure(DiagDemiPensionMaximaDepasses);
        return r.EnDiagnostics();
    }
    const TGenantsParPlace &GenantsParPlace() const { return FGenantsParPlace; }
    const TGenantsCollectifsParPlace &GenantsCollectifsParPlace() const {
        return FGenantsCollectifsParPlace;
    }
    TDiagnostics *Diagnostics() const { return FDiagnostics; }
    TDiagnostics *DiagsAssouplis() const { return FDiagsAssouplis; }

    // --- increments
    void IncrementerPlace(uint32_t ACycle, int32_t APlace, int32_t AValeur,
                          TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    void IncrementerPlace(TypeDomaine ADomaine, int32_t APlace, int32_t AValeur,
                          TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    void Incrementer(uint32_t ACycle, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                     const TMasqueCours *AMasque, int32_t AValeur, const TTableauDomaine *AExclus,
                     TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    void Incrementer(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                     const TMasqueCours *AMasque, int32_t AValeur, const TTableauDomaine *AExclus,
                     TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    void IncrementerSurPlace(TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree,
                             const TMasqueCours *AMasque, int32_t AValeur,
                             TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

    // --- prohibitions; a cause DiagAucun does nothing. The range writers do the plain
    // prohibition of this class (nothing traced, no diagnostics list, no courses in the way,
    // no mask, exclusions or blue range) inline, the rest through the per-place action.
    // The plain case inline: a caller that knows the class records a diagnostic in a few
    // instructions, with nothing of the call's nine arguments left to pass.
    bool InterdirePlace(
        uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue = false,
        const TGenants &AGenants = TypeArgsEtendus::GenantsVides(), uint32_t APourMat1 = 0,
        uint32_t APourMat2 = 0,
        const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides()) override {
        if (ACauseDiagno == DiagAucun || !EstPlace(APlace)) [[unlikely]]
            return false;
        if (!InterdictionSeule(AGenants)) [[unlikely]]
            return InterdirePlaceParAction(ACycle, APlace, ACauseDiagno, AGenreDiagno,
                                           AGererPlageBleue, AGenants, APourMat1, APourMat2,
                                           APartiesLieesGenantes);
        if (AGererPlageBleue) [[unlikely]]
            ViderPlacesJusteNotifiees();
        const uint64_t bit = MarquerInterdite(ACycle, APlace);
        if (EstCycle(ACycle) && int(ACauseDiagno) < 80) [[likely]] {
            DiagsCellule(ACycle, APlace).Inclure(ACauseDiagno);
            NoterDiagsSales(bit);
        }
        return true;
    }
    TypeDomaine InterdirePlace(
        TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue = false,
        const TGenants &AGenants = TypeArgsEtendus::GenantsVides(), uint32_t APourMat1 = 0,
        uint32_t APourMat2 = 0,
        const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides()) override;
    bool
    Interdire(uint32_t ACycle, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
              const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
              bool AGererPlageBleue = false,
              const TGenants &AGenants = TypeArgsEtendus::GenantsVides(), uint32_t APourMat1 = 0,
              uint32_t APourMat2 = 0,
              const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides()) {
        if (ACauseDiagno == DiagAucun || ADebut > AFin) return false;
        if (AGererPlageBleue || AMasque || (AExclus && !FAvecSurdiagnostic) ||
            !InterdictionSeule(AGenants))
            return InterdireParAction(ACycle, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno,
                                      AGenreDiagno, AGererPlageBleue, AGenants, APourMat1,
                                      APourMat2, APartiesLieesGenantes);
        const TypeFenetre f = Fenetre(ADebut, AFin, ADuree);
        if (f.EstVide()) return false;
        const uint64_t bit = ACycle <= 63 ? uint64_t(1) << ACycle : 0;
        InterdireFenetre(bit, EstCycle(ACycle) ? bit : 0, f.Premiere, f.Derniere, ACauseDiagno);
        return true;
    }
    TypeDomaine
    Interdire(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
              const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
              bool AGererPlageBleue = false,
              const TGenants &AGenants = TypeArgsEtendus::GenantsVides(), uint32_t APourMat1 = 0,
              uint32_t APourMat2 = 0,
              const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides()) {
        if (ACauseDiagno == DiagAucun || ADebut > AFin) return TypeDomaine();
        if (AGererPlageBleue || AMasque || (AExclus && !FAvecSurdiagnostic) ||
            !InterdictionSeule(AGenants))
            return InterdireParAction(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus,
                                      ACauseDiagno, AGenreDiagno, AGererPlageBleue, AGenants,
                                      APourMat1, APourMat2, APartiesLieesGenantes);
        // Every start place takes the whole domain: the union of the answers is the domain.
        const TypeFenetre f = Fenetre(ADebut, AFin, ADuree);
        if (f.EstVide() || ADomaine.EstVide()) return TypeDomaine();
        const uint64_t cycles = ADomaine.Valeur & CyclesDesValeursPlaces;
        InterdireFenetre(cycles, cycles, f.Premiere, f.Derniere, ACauseDiagno);
        return ADomaine;
    }
    bool InterdireSurPlace(uint32_t ACycle, int32_t APlace, uint32_t ADuree,
                           const TMasqueCours *AMasque, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno,
                           const TGenants &AGenants = TypeArgsEtendus::GenantsVides()) override;
    TypeDomaine InterdireSurPlace(TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree,
                                  const TMasqueCours *AMasque, TypeDiagnostic ACauseDiagno,
                                  TypeGenreDiagnostic AGenreDiagno,
                                  const TGenants &AGenants = TypeArgsEtendus::GenantsVides());
    // Records the range's diagnostic only; nothing is forbidden.
    void InterdireSurPlageCoursPermutable(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin,
                                          TypeDiagnostic ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno);

    // The per-place prohibitions the walks call; the relaxed values override them.
    virtual bool InterdireCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                        TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno,
                                        const TypeArgsEtendus *AArgs);
    virtual TypeDomaine InterdireDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                 TypeDiagnostic ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 const TypeArgsEtendus *AArgs);

    // --- blue ranges: what was forbidden since the last ViderPlacesJusteNotifiees
    void ViderPlacesJusteNotifiees() override;
    // Reports a grid place on the cycles where every start covering it was just forbidden
    // (and, to the relaxed list, just relaxed but not forbidden).
    void NotifierPlageBleue(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) override;

    // A bonus to the single place a day keeps possible without relaxation.
    void Raffiner(TBaseViVur &ABaseViVur, TypeDomaine ADomaine, TypeGenrePeriode APeriodeCours);

    virtual void Copier(const TValeursPlaces &ASource);

    // --- the counters of the indirect constraints, from the process-wide reserve
    virtual TValeursIntermediaires *InstancierValeursIntermediaires();
    virtual void LibererValeursIntermediaires(TValeursIntermediaires *&AVI);
    static void ViderValeursIntermediaires();

    // --- what the counters read through IValeursAInterdire
    const TypeInfoGrilleCalcul &InfoGrille() const override { return FInfoBase; }
    int32_t NombrePlacesValeurs() const override { return NombrePlaces(); }
    bool AvecSurdiagnostic() const override { return FAvecSurdiagnostic; }
    bool AvecDiagnostics() const override { return FDiagnostics != nullptr; }
    const TContexteContraintes *ContexteEvaluation() const override { return Contexte; }
    void CopierValeursDe(const TValeursPlaces &ASource, TypeDomaine ADomaine, int32_t APlace);

    TContexteContraintes *Contexte = nullptr;
    TypeCoursEvalue CoursEvalue;
    int32_t NombreJoursASucrer = 0;
    int32_t PourNbRessources = 0;

protected:
    // Open to the relaxed values, which mark places suspect without forbidding them: per
    // place the cycles forbidden, forbidden or relaxed, and both since the last notification.
    struct TypeDomainesPlace {
        uint64_t Impossibles = 0;
        uint64_t Suspectes = 0;
        uint64_t JusteImpossibles = 0;
        uint64_t JusteSuspectes = 0;
    };

    TypeCelluleDiagnostics &DiagsCellule(uint32_t ACycle, int32_t APlace) {
        return FDiagnosticsParPlace[size_t(ACycle - 1) * size_t(NombrePlaces()) + size_t(APlace)];
    }
    const TypeCelluleDiagnostics &DiagsCellule(uint32_t ACycle, int32_t APlace) const {
        return FDiagnosticsParPlace[size_t(ACycle - 1) * size_t(NombrePlaces()) + size_t(APlace)];
    }
    void ViderDiagnostics();
    // Whether a prohibition is nothing but its writes: this class's own actions, no list of
    // diagnostics to feed, no courses in the way, nothing traced. The writers then mark the
    // places of a window in one pass, without the per-place action. The class is told by the
    // address of its type: a second copy of it would only send the writers the long way.
    bool InterdictionSeule(const TGenants &AGenants) const {
        return FInterdictionsSimples && !AGenants.NonVide() && !OptionsLibrairies.trace.actif;
    }
    // The part of InterdictionSeule that holds for a whole evaluation, kept as one flag: told
    // again by Initialiser (FDiagnostics) and by SetActionsNeutres, false until the first
    // Initialiser, where the class is the complete one.
    void NoterInterdictionsSimples() { FInterdictionsSimples = !FDiagnostics && ActionsDeBase(); }
    void SetActionsNeutres(bool AVal) {
        FActionsNeutres = AVal;
        NoterInterdictionsSimples();
    }
    // Whether the per-place prohibitions are this class's own: its exact type, or a subclass
    // whose overrides do nothing else for now (it says so through SetActionsNeutres).
    bool ActionsDeBase() const {
        return FActionsNeutres || &typeid(*this) == &typeid(TValeursPlaces);
    }
    // The prohibitions through the per-place action, out of the writers' short path.
    [[gnu::noinline]] bool InterdirePlaceParAction(uint32_t ACycle, int32_t APlace,
                                                   TypeDiagnostic ACauseDiagno,
                                                   TypeGenreDiagnostic AGenreDiagno,
                                                   bool AGererPlageBleue, const TGenants &AGenants,
                                                   uint32_t APourMat1, uint32_t APourMat2,
                                                   const TCardinalDynArray &APartiesLieesGenantes);
    [[gnu::noinline]] TypeDomaine
    InterdirePlaceParAction(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                            const TGenants &AGenants, uint32_t APourMat1, uint32_t APourMat2,
                            const TCardinalDynArray &APartiesLieesGenantes);
    [[gnu::noinline]] bool
    InterdireParAction(uint32_t ACycle, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
                       TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                       bool AGererPlageBleue, const TGenants &AGenants, uint32_t APourMat1,
                       uint32_t APourMat2, const TCardinalDynArray &APartiesLieesGenantes);
    [[gnu::noinline]] TypeDomaine
    InterdireParAction(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
                       TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                       bool AGererPlageBleue, const TGenants &AGenants, uint32_t APourMat1,
                       uint32_t APourMat2, const TCardinalDynArray &APartiesLieesGenantes);
    // EcrireInterdiction out of line, for the writers inlined in their callers.
    [[gnu::noinline]] void InterdireFenetre(uint64_t ACycles, uint64_t ADiags, int32_t APremiere,
                                            int32_t ADerniere, TypeDiagnostic ACause);
    static constexpr uint64_t CyclesDesValeursPlaces = 0x7FFFFFFFFFFFFFFEull;
    // The writes of a prohibition of ACycles (CyclesDesValeurs or ACycle's bit) at the valid
    // places APremiere..ADerniere, the diagnostic on ADiags (those of ACycles in 1..62).
    [[gnu::always_inline]] void EcrireInterdiction(uint64_t ACycles, uint64_t ADiags,
                                                   int32_t APremiere, int32_t ADerniere,
                                                   TypeDiagnostic ACause) {
        const bool diagnostic = int(ACause) < 80 && ACause != DiagAucun && ADiags != 0;
        // One cycle of diagnostics, the usual evaluation: one pass over the window.
        TypeCelluleDiagnostics *cellules =
            diagnostic && (ADiags & (ADiags - 1)) == 0
                ? &DiagsCellule(uint32_t(std::countr_zero(ADiags)), 0)
                : nullptr;
        if (APremiere <= ADerniere) NoterJustes(APremiere, ADerniere);
        for (int32_t p = APremiere; p <= ADerniere; ++p) {
            TypeDomainesPlace &d = FDomaines[size_t(p)];
            d.Impossibles |= ACycles;
            d.Suspectes |= ACycles;
            d.JusteImpossibles |= ACycles;
            d.JusteSuspectes |= ACycles;
            if (cellules) cellules[p].Inclure(ACause);
        }
        if (!diagnostic) return;
        NoterDiagsSales(ADiags);
        if (cellules) return;
        for (uint64_t b = ADiags; b; b &= b - 1) {
            TypeCelluleDiagnostics *c = &DiagsCellule(uint32_t(std::countr_zero(b)), 0);
            for (int32_t p = APremiere; p <= ADerniere; ++p) c[p].Inclure(ACause);
        }
    }
    void IncrementerCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACause,
                                  TypeGenreDiagnostic AGenre, int32_t AValeur);
    void IncrementerDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACause,
                                    TypeGenreDiagnostic AGenre, int32_t AValeur);
    void EnregistrerGenants(const TGenants &AGenants, int32_t APlace, TypeDomaine ADomaine,
                            TypeDiagnostic ACause);
    void TracerInterdiction(int32_t APlace, uint32_t ACycle, TypeDomaine ADomaine, bool AParDomaine,
                            TypeDiagnostic ACause, const TypeArgsEtendus *AArgs) const;
    template <class W> decltype(auto) SelonActions(W &&AWalk);
    // The bodies of this class's prohibitions, inlined where the writers call them directly.
    [[gnu::always_inline]] inline bool InterdireCycleIci(uint32_t ACycle, int32_t APlace,
                                                         TypeDiagnostic ACauseDiagno,
                                                         TypeGenreDiagnostic AGenreDiagno,
                                                         const TypeArgsEtendus *AArgs);
    [[gnu::always_inline]] inline TypeDomaine
    InterdireDomaineIci(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus *AArgs);

    std::vector<TypeDomainesPlace> FDomaines;
    // The places whose cycles "since the last notification" may be set: the clearing asked
    // before every prohibition that handles blue ranges touches only them, not the cycle.
    int32_t FJustePremiere = INT32_MAX;
    int32_t FJusteDerniere = -1;
    // Tested before written: once the window holds the places, or the mask the cycles, a
    // prohibition stores nothing there, and successive ones do not wait on each other
    // through memory.
    void NoterJustes(int32_t APremiere, int32_t ADerniere) {
        if (APremiere < FJustePremiere) [[unlikely]]
            FJustePremiere = APremiere;
        if (ADerniere > FJusteDerniere) [[unlikely]]
            FJusteDerniere = ADerniere;
    }
    // The cycle forbidden at the place, in the four masks and the window; answers its bit
    // (none beyond cycle 63).
    uint64_t MarquerInterdite(uint32_t ACycle, int32_t APlace) {
        const uint64_t bit = ACycle <= 63 ? uint64_t(1) << ACycle : 0;
        TypeDomainesPlace &d = FDomaines[size_t(APlace)];
        d.Impossibles |= bit;
        d.Suspectes |= bit;
        d.JusteImpossibles |= bit;
        d.JusteSuspectes |= bit;
        NoterJustes(APlace, APlace);
        return bit;
    }
    void NoterDiagsSales(uint64_t ACycles) {
        if ((FDiagsSales & ACycles) != ACycles) [[unlikely]]
            FDiagsSales |= ACycles;
    }
    // Cycle by cycle like the values; FDiagsSales holds the cycles that may be non-empty.
    std::vector<TypeCelluleDiagnostics> FDiagnosticsParPlace;
    uint64_t FDiagsSales = 0;
    TGenantsParPlace FGenantsParPlace;
    TGenantsCollectifsParPlace FGenantsCollectifsParPlace;
    // Written by Initialiser only, which tells the writers' flag.
    TDiagnostics *FDiagnostics = nullptr;
    TDiagnostics *FDiagsAssouplis = nullptr;
    bool FAvecSurdiagnosticSiActif = false;
    TViolable *FContrainteViolable = nullptr;

private:
    // Set by a subclass (SetActionsNeutres) while its overrides of the per-place prohibitions
    // would only call this class's: the writers then keep their short, inlined path.
    bool FActionsNeutres = false;
    bool FInterdictionsSimples = false;
};
