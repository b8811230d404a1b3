/*
 * Declares three interfaces with their implementations: one for a grid's entry and display
 * settings, attached to the grid's root, and two for user parameters and rights, attached to the
 * shared model. Entry data goes in through SetInfosSaisie, which completes the periods and derives
 * the calendars; CellulesMastersEnPlaceDomaine uses those weeks when asked for an entry, so the
 * first call must precede the second. The settings can be copied from grid to grid through the
 * interface alone. Parameters and rights have no setter here, since they are read from providers
 * at each call.
 */
#pragma once

#include "calc/grilles/EnumerateurCellulesMaster.h"
#include "calc/grilles/InfoGrilleStd.h"
#include "school/types/DateEffet.h"
#include "school/types/FournisseurAccesDroitDe.h"

#include <functional>

// What a school grid shows and what the user enters on it (weeks, lanes, periods), from
// which date changes and displays take effect, how courses are displayed; and, owned by the
// shared model, the user's parameters and rights on grid actions as the windows provide them.

enum TypeModeAffCoursDeRessource : uint8_t {
    // The set type below names the first and last members as its bounds, so a member added at
    // either end needs those bounds changed as well.
    eMACDR_AvecCoursPartiesLieesDePartie,
    eMACDR_AvecCoursDeClasseDePartie,
    eMACDR_AvecCoursDesPartiesDeClasse,
    // The one mode that works with a list: EstCouleurDeMatiereAAfficher consults the restricted
    // subjects only while it is set.
    eMACDR_AvecCouleurDeCertainesMatieres,
    eMACDR_AvecCoursAnnules,
    eMACDR_AvecCoursMaintenus,
    eMACDR_AvecSubstitutSurJourFerie
};
using TypeModesAffCoursDeRessource =
    TEnsembleDe<TypeModeAffCoursDeRessource, eMACDR_AvecCoursPartiesLieesDePartie,
                eMACDR_AvecSubstitutSurJourFerie>;

enum TypeVarianteAffichage : uint8_t {
    // TypeVariantesAffichage is bounded by the first and last members in the same way, so
    // additions at the ends must be carried over there.
    eVA_SansLesBlocsCours,
    eVA_SansIndispo,
    eVA_AvecOccupation,
    eVA_AvecDiagnosticParPlace,
    eVA_BlocPermanence,
    eVA_AbsenceRemplacement,
    eVA_AvecAncreFils
};
using TypeVariantesAffichage =
    TEnsembleDe<TypeVarianteAffichage, eVA_SansLesBlocsCours, eVA_AvecAncreFils>;

// The applications a grid serves: bit 1 this timetable application, bit 2 the sibling
// school-management one.
using TypeProduitsGrille = uint8_t;
// Masks to combine with |: 3 stands for both applications and 0 for neither. They are not the bit
// positions used in the server's flags.
constexpr TypeProduitsGrille cProduitGrilleTav = 1;
constexpr TypeProduitsGrille cProduitGrilleDorvane = 2;

using TypeFuncDateEffet = std::function<TypeDateEffet()>;

// Offers a getter for each setting that CopierDepuis carries over, because the copy sees its
// source only through this interface. A new setting that has to follow a copy needs its getter
// here and its line in CopierDepuis.
struct IInfoGrilleVuzTraitement : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B17}")
    virtual void SetDomaineAffichage(TypeDomaine ADomaine) = 0;
    virtual TypeDomaine GetDomaineAffichage() = 0;
    // No period number: the base's predefined period.
    virtual void SetInfosSaisie(uint32_t ACouloirsSaisie, TypeDomaine ADomaineSaisie,
                                const TypeEnsembleCardinal &ANumerosDomaineSaisie) = 0;
    // An empty function is ignored.
    virtual void SetFuncDateEffetAff(const TypeFuncDateEffet &AFunc) = 0;
    // Ignores an empty function too, so a setter can replace a function but not remove it; only
    // CopierDepuis can bring in an empty one.
    virtual void SetFuncDateEffetAction(const TypeFuncDateEffet &AFunc) = 0;
    // Replaces the whole set. To add one mode, read GetModeAffCours first and pass back the
    // completed set.
    virtual void SetModeAffCours(TypeModesAffCoursDeRessource AMode) = 0;
    // The span of places, the weeks and the resources of the enumerated cells; false when
    // the weeks are empty or no cell was met.
    virtual bool CellulesMastersEnPlaceDomaine(TEnumerateurCarreMaster &AEnum, int32_t &APlaceDebut,
                                               int32_t &APlaceFin, TypeDomaine &ADomaine,
                                               TypeRessourceExDynArray &ARessourcesEx,
                                               bool APourSaisie) = 0;
    // Takes the band of each cell as the day and returns the resources of the grid as a whole, not
    // those of the cells met.
    virtual bool CellulesMastersEnPlaceDomaine(TEnumerateurJourComplet &AEnum, int32_t &APlaceDebut,
                                               int32_t &APlaceFin, TypeDomaine &ADomaine,
                                               TypeRessourceExDynArray &ARessourcesEx,
                                               bool APourSaisie) = 0;
    virtual uint32_t GetCouloirsSaisie() = 0;
    virtual TypeDomaine GetDomaineSaisie() = 0;
    // May differ from what was given to SetInfosSaisie: an empty set is completed with the
    // predefined period when the base has one.
    virtual TypeEnsembleCardinal GetNumerosDomaineSaisie() = 0;
    // Has no setter, since SetInfosSaisie derives it from the periods. It is empty when the base
    // or its relation between periods and calendars is absent.
    virtual TypeEnsembleCardinal GetNumerosCalendrierSaisie() = 0;
    // Evaluates the function at each call, so two calls can give different dates if the rules
    // change in between.
    virtual TypeDateEffet GetDateEffetAff() = 0;
    virtual TypeDateEffet GetDateEffetAction() = 0;
    // Hands out the function rather than its date, so a grid that copies it goes on following the
    // same rules. It may be empty; test it before calling it.
    virtual TypeFuncDateEffet GetFuncDateEffetAff() = 0;
    virtual TypeFuncDateEffet GetFuncDateEffetAction() = 0;
    virtual TypeModesAffCoursDeRessource GetModeAffCours() = 0;
    virtual TypeVariantesAffichage GetVariantesAffichage() = 0;
    // Returns true if the set differs from the previous one, which tells the caller whether the
    // display has to follow.
    virtual bool SetVariantesAffichage(TypeVariantesAffichage AVariantes) = 0;
    // Tells the grid's subscribers to recompute its inner content.
    virtual void RecalculerGrilleInterne() = 0;
    virtual bool EstCouleurDeMatiereAAfficher(uint32_t ANoMatiere) = 0;
    // Returns true if the mode or the list changed. With AOn false, ANos is ignored and the stored
    // list is emptied.
    virtual bool SetModeAffichageCouleurDeCertainesMatieres(bool AOn,
                                                            const TypeEnsembleCardinal &ANos) = 0;
    virtual TypeEnsembleCardinal GetNosMatieresRestreintes() = 0;
    // Replaces every setting, product bits and grid index included, but leaves this grid attached
    // to its own root.
    virtual void CopierDepuis(IInfoGrilleVuzTraitement &ASource) = 0;
    virtual void SetIndiceGrille(uint32_t AIndice) = 0;
    virtual uint32_t GetIndiceGrille() = 0;
    virtual bool GetModeAffichageDv() = 0;
    virtual void SetModeAffichageDv(bool AOn) = 0;
    virtual bool GetAvecAffichageStageEleve() = 0;
    virtual TypeProduitsGrille GetProduitsGrille() = 0;
};

// Stores the settings as plain fields and works out little: the period and calendar numbers at
// SetInfosSaisie, the dates at each reading, and the product bits once at construction unless a
// copy replaces them.
class TInfoGrille_ImplVuzTraitement : public TInfoGrille_Impl, public IInfoGrilleVuzTraitement {
    TAV_INTERFACES(TInfoGrille_ImplVuzTraitement, TInfoGrille_Impl, IInfoGrilleVuzTraitement)
public:
    // The dates of the base's standard rules; the applications from the running one (and,
    // for a client, the server it is connected to).
    explicit TInfoGrille_ImplVuzTraitement(TInfoGrilleDim *ARacine);
    // ARacine decides where the new object is attached; the settings all come from ASource.
    TInfoGrille_ImplVuzTraitement(TInfoGrilleDim *ARacine, IInfoGrilleVuzTraitement &ASource);

    void SetDomaineAffichage(TypeDomaine ADomaine) override { FDomaineAffichage = ADomaine; }
    TypeDomaine GetDomaineAffichage() override { return FDomaineAffichage; }
    void SetInfosSaisie(uint32_t ACouloirsSaisie, TypeDomaine ADomaineSaisie,
                        const TypeEnsembleCardinal &ANumerosDomaineSaisie) override;
    void SetFuncDateEffetAff(const TypeFuncDateEffet &AFunc) override {
        // The test preserves the rule installed by the constructor when a caller has no function
        // of its own to give.
        if (AFunc) FFuncDateEffetAff = AFunc;
    }
    void SetFuncDateEffetAction(const TypeFuncDateEffet &AFunc) override {
        if (AFunc) FFuncDateEffetAction = AFunc;
    }
    // Leaves the list of restricted subjects untouched, even if the mode that uses it enters or
    // leaves the set. SetModeAffichageCouleurDeCertainesMatieres changes both together.
    void SetModeAffCours(TypeModesAffCoursDeRessource AMode) override { FModeAffCours = AMode; }
    bool CellulesMastersEnPlaceDomaine(TEnumerateurCarreMaster &AEnum, int32_t &APlaceDebut,
                                       int32_t &APlaceFin, TypeDomaine &ADomaine,
                                       TypeRessourceExDynArray &ARessourcesEx,
                                       bool APourSaisie) override;
    bool CellulesMastersEnPlaceDomaine(TEnumerateurJourComplet &AEnum, int32_t &APlaceDebut,
                                       int32_t &APlaceFin, TypeDomaine &ADomaine,
                                       TypeRessourceExDynArray &ARessourcesEx,
                                       bool APourSaisie) override;
    uint32_t GetCouloirsSaisie() override { return FCouloirsSaisie; }
    TypeDomaine GetDomaineSaisie() override { return FDomaineSaisie; }
    TypeEnsembleCardinal GetNumerosDomaineSaisie() override { return FNumerosDomaineSaisie; }
    TypeEnsembleCardinal GetNumerosCalendrierSaisie() override { return FNumerosCalendrierSaisie; }
    TypeDateEffet GetDateEffetAff() override;
    TypeDateEffet GetDateEffetAction() override;
    TypeFuncDateEffet GetFuncDateEffetAff() override { return FFuncDateEffetAff; }
    TypeFuncDateEffet GetFuncDateEffetAction() override { return FFuncDateEffetAction; }
    TypeModesAffCoursDeRessource GetModeAffCours() override { return FModeAffCours; }
    TypeVariantesAffichage GetVariantesAffichage() override { return FVariantesAffichage; }
    bool SetVariantesAffichage(TypeVariantesAffichage AVariantes) override;
    // None of the setters calls this, so a caller can change several settings and then notify
    // once.
    void RecalculerGrilleInterne() override { FRacine->Notifier(cNotifGrilleRecalculInterne); }
    bool EstCouleurDeMatiereAAfficher(uint32_t ANoMatiere) override;
    bool SetModeAffichageCouleurDeCertainesMatieres(bool AOn,
                                                    const TypeEnsembleCardinal &ANos) override;
    TypeEnsembleCardinal GetNosMatieresRestreintes() override { return FNosMatieresRestreintes; }
    void CopierDepuis(IInfoGrilleVuzTraitement &ASource) override;
    void SetIndiceGrille(uint32_t AIndice) override { FIndiceGrille = AIndice; }
    uint32_t GetIndiceGrille() override { return FIndiceGrille; }
    bool GetModeAffichageDv() override { return FModeAffichageDv; }
    void SetModeAffichageDv(bool AOn) override { FModeAffichageDv = AOn; }
    bool GetAvecAffichageStageEleve() override {
        // True if the running application is the Dorvane one, or if it is a client whose server
        // flags that product; bits 2 and 3 pass the test, 0 and 1 do not.
        return (FProduitsGrille & cProduitGrilleDorvane) != 0;
    }
    TypeProduitsGrille GetProduitsGrille() override { return FProduitsGrille; }

private:
    // The body is in the .cpp file, where both overloads instantiate it. A call from another
    // source file would compile but fail to link unless that enumerator type is instantiated
    // there.
    template <class E>
    bool PlacesEtDomaine(E &AEnum, bool AAvecRessourcesParTranche, int32_t &APlaceDebut,
                         int32_t &APlaceFin, TypeDomaine &ADomaine,
                         TypeRessourceExDynArray &ARessourcesEx, bool APourSaisie);

    // Independent of the entry weeks. PlacesEtDomaine does not read it: outside an entry it asks
    // the grid's IInfoGrilleDomaine.
    TypeDomaine FDomaineAffichage;
    uint32_t FCouloirsSaisie = 0;
    // Weeks returned by CellulesMastersEnPlaceDomaine when APourSaisie is true.
    TypeDomaine FDomaineSaisie;
    TypeEnsembleCardinal FNumerosDomaineSaisie;
    // Derived from FNumerosDomaineSaisie when SetInfosSaisie runs. It is not refreshed if the
    // base's calendars change later, so the two fields must be written together.
    TypeEnsembleCardinal FNumerosCalendrierSaisie;
    // Empty if the constructor found no base; GetDateEffetAff then returns a default
    // TypeDateEffet.
    TypeFuncDateEffet FFuncDateEffetAff;
    TypeFuncDateEffet FFuncDateEffetAction;
    TypeModesAffCoursDeRessource FModeAffCours;
    TypeVariantesAffichage FVariantesAffichage;
    // Has an effect only while FModeAffCours contains eMACDR_AvecCouleurDeCertainesMatieres.
    TypeEnsembleCardinal FNosMatieresRestreintes;
    uint32_t FIndiceGrille = 0;
    bool FModeAffichageDv = false;
    // Mask of cProduitGrille values. It is computed once at construction, so a later change in the
    // server connection is not seen.
    TypeProduitsGrille FProduitsGrille = 0;
};

// --- User parameters and rights ---

struct IInfoCommuneAccesParamUtilDizudo : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B18}")
    virtual bool GetAvecMessageDeConfirmation() = 0;
    virtual bool GetAvecVerrouillageActifRencontre() = 0;
    virtual bool GetAvecDeplacementActifRencontre() = 0;
    // An integer rather than a switch; 2 is returned when no stored value is found.
    virtual int32_t GetEtatPositionnementRencontre() = 0;
    virtual int32_t GetAffichageCoursGenantsConseil() = 0;
    virtual bool GetEnDiagCacherCoursNonGenants() = 0;
    virtual bool GetAvecDeplacementActif() = 0;
    virtual bool GetAvecSemainesCalendaires() = 0;
    virtual bool GetAvecVerrouillageActif() = 0;
    virtual bool GetAvecVerrouApresPlacementManuel() = 0;
    virtual bool GetAvecOptionPlacerAmenagerSurPlacementManuel() = 0;
    virtual bool GetAvecAffichagePremierGaevEleve() = 0;
};

// Each parameter starts from its default; the provider found in the process-wide
// dictionary replaces it when it reports the parameter found.
class TInfoCommune_ImplAccesParamUtilDizudo : public TInfoCommune_Impl,
                                              public IInfoCommuneAccesParamUtilDizudo {
    TAV_INTERFACES(TInfoCommune_ImplAccesParamUtilDizudo, TInfoCommune_Impl,
                   IInfoCommuneAccesParamUtilDizudo)
public:
    using TInfoCommune_Impl::TInfoCommune_Impl;
    // Nothing is cached in these getters, so a parameter changed by the user is seen at the next
    // call.
    bool GetAvecMessageDeConfirmation() override;
    bool GetAvecVerrouillageActifRencontre() override;
    bool GetAvecDeplacementActifRencontre() override;
    int32_t GetEtatPositionnementRencontre() override;
    int32_t GetAffichageCoursGenantsConseil() override;
    bool GetEnDiagCacherCoursNonGenants() override;
    bool GetAvecDeplacementActif() override;
    bool GetAvecSemainesCalendaires() override;
    bool GetAvecVerrouillageActif() override;
    bool GetAvecVerrouApresPlacementManuel() override;
    bool GetAvecOptionPlacerAmenagerSurPlacementManuel() override;
    bool GetAvecAffichagePremierGaevEleve() override;
};

// The verdict and the filtered list are separate answers: a method can return true with an empty
// list when each given item was refused. A caller acting on particular items must go by the list,
// not by the verdict alone.
struct IInfoCommuneAccesDroitDeDizudo : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B19}")
    virtual bool EstActionAutorisee(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                    TypeDroitQuoiAcces AQuoi, TypeDroitDeAcces AOption,
                                    uint32_t ANumero) = 0;
    // The given resources less those refused, in order; none when the action is refused.
    virtual bool RessourcesActionAutorisee(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                           TypeDroitQuoiAcces AQuoi, TypeDroitDeAcces AOption,
                                           uint32_t ANumero,
                                           std::span<const TypeRessourceEx> ARessources,
                                           TypeRessourceExDynArray &ARessourcesAutorisees) = 0;
    // The counterpart of RessourcesActionAutorisee for plain numbers, with the same order and the
    // same empty list on refusal. ANumero is passed to the provider apart from ANumeros and is not
    // added to the result.
    virtual bool NumerosActionAutorisee(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                        TypeDroitQuoiAcces AQuoi, TypeDroitDeAcces AOption,
                                        uint32_t ANumero, std::span<const uint32_t> ANumeros,
                                        TCardinalDynArray &ANumerosAutorises) = 0;
};

// Asks the rights providers subscribed to the multi-cast invoker of IFournisseurAccesDroitDe;
// without one every action is allowed.
class TInfoCommune_ImplAccesDroitDeDizudo : public TInfoCommune_Impl,
                                            public IInfoCommuneAccesDroitDeDizudo {
    TAV_INTERFACES(TInfoCommune_ImplAccesDroitDeDizudo, TInfoCommune_Impl,
                   IInfoCommuneAccesDroitDeDizudo)
public:
    using TInfoCommune_Impl::TInfoCommune_Impl;
    // Goes through RessourcesActionAutorisee with no resource, so a change to how providers are
    // asked there applies here too.
    bool EstActionAutorisee(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                            TypeDroitQuoiAcces AQuoi, TypeDroitDeAcces AOption,
                            uint32_t ANumero) override;
    bool RessourcesActionAutorisee(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                   TypeDroitQuoiAcces AQuoi, TypeDroitDeAcces AOption,
                                   uint32_t ANumero, std::span<const TypeRessourceEx> ARessources,
                                   TypeRessourceExDynArray &ARessourcesAutorisees) override;
    // Calls a different provider method from the resource variant, so a change in one has to be
    // repeated in the other.
    bool NumerosActionAutorisee(TypeDroitSurAcces ASur, TypeDroitPourAcces APour,
                                TypeDroitQuoiAcces AQuoi, TypeDroitDeAcces AOption,
                                uint32_t ANumero, std::span<const uint32_t> ANumeros,
                                TCardinalDynArray &ANumerosAutorises) override;
};
