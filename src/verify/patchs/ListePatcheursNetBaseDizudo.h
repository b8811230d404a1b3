#pragma once

#include "verify/patchs/ListePatcheursNetBase.h"
#include "verify/patchs/ListePatchs.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/GenreRessource.h"

#include "data/base/BaseXi.h"

#include "core/socle/ChaineRessource.h"

class TBaseViVur;
struct TypeAutorisationProfesseur;
struct TypeCorrespondanceLivretScolaire;
class TNetBase;

// The school line's list: the product a file counts as, and the school base its patches
// work on.
class TCustomListePatcheursNetBaseDizudo : public TListePatcheursNetBase {
    TAV_CLASSE(TCustomListePatcheursNetBaseDizudo, TListePatcheursNetBase)
public:
    // A PKV_DIZUDO file of version 22.0 counts as PKV_TAV, of 23.0 as PKV_DORVANE (the
    // version cut to two numbers, a missing one 0).
    TCustomListePatcheursNetBaseDizudo(TBaseXi *ABase, const TypeVersion &AVersion,
                                       TypeProduitOrlek AProduit, TypePaysDistribution APays);
    // Raises EInvalidCast for a base that is not a school base.
    void SetBase(TBaseXi *ABase) override;
    TBaseViVur *BaseVuz() const { return FBaseVuz; }

    static TypeProduitOrlek ProduitDeFichier(TypeProduitOrlek AProduit,
                                             const TypeVersion &AVersion);

private:
    TBaseViVur *FBaseVuz = nullptr;
};

// The school base's patches, as ListePatchs.h lists them. AVersionProgramme bounds the
// patches that run for every file older than the program; APaysProgramme is the program's
// own distribution country.
class TListePatcheursNetBaseDizudo : public TCustomListePatcheursNetBaseDizudo {
    TAV_CLASSE(TListePatcheursNetBaseDizudo, TCustomListePatcheursNetBaseDizudo)
public:
    TListePatcheursNetBaseDizudo(TBaseXi *ABase, const TypeVersion &AVersion,
                                 TypeProduitOrlek AProduit, TypePaysDistribution APays,
                                 const TypeVersion &AVersionProgramme,
                                 TypePaysDistribution APaysProgramme);
    void AjouterPatcheurs() override;

private:
    using TypeVerificationBase = void (*)(TBaseViVur &, TPtr<IErreur> &);
    // Reruns one check of a table verifier on the school base, its report and corrections
    // under the list's node; a check that finds nothing leaves no node.
    void Reverifier(TypeVerificationBase AVerification);
    // The base's service I, or nil after the message "Service <ANom> absent": a missing
    // service never ends the reading.
    template <class I> TPtr<I> ServiceOuAbsent(const QString &ANom) {
        TPtr<I> service;
        if (!Base()->TryGetExtension(service) || !service) {
            SignalerServiceAbsent(ANom);
            service = nullptr;
        }
        return service;
    }
    void SignalerServiceAbsent(const QString &ANom);
    // For a counted patch: the base's service I, or nil with each of its ANombre rows counted
    // as not corrected.
    template <class I> TPtr<I> ServiceOuNonCorrigees(uint32_t ANombre) {
        TPtr<I> service;
        if (Base()->TryGetExtension(service) && service) return service;
        FNbNonCorrigees += ANombre;
        return nullptr;
    }
    // A counted call through the base's service I, looked up on the first call of the patch
    // (AService empty and ACherche false before it); missing, the call counts as not
    // corrected.
    template <class I, class F>
    void AppelerEnComptant(TPtr<I> &AService, bool &ACherche, F &&AAppel) {
        if (!ACherche) {
            ACherche = true;
            Base()->TryGetExtension(AService);
        }
        if (!AService) {
            ++FNbNonCorrigees;
            return;
        }
        CorrigerEnComptant([&] { AAppel(*AService); });
    }
    // The rows of ANumeros deleted at once through I's SupprimerTableau, failed rows skipped:
    // the result's counts, or every row corrected when the result gives none. Unguarded.
    template <class I> void SupprimerTableauEnComptant(const TCardinalDynArray &ANumeros) {
        const TPtr<I> service = ServiceOuNonCorrigees<I>(uint32_t(ANumeros.size()));
        if (!service) return;
        if (!CompterResultatTableau(service->SupprimerTableau(ANumeros, OOT_ContinuerSiErreur)))
            FNbCorrigees += uint32_t(ANumeros.size());
    }
    // Each course of ACours deleted through the course service, one message per course.
    void SupprimerCoursSignales(const TCardinalDynArray &ACours, const TChaineRessource &ASupprime,
                                const TChaineRessource &AEchec);
    // The pupils' relations of one kind, part or group, with its placeholder row.
    void CorrigerRelationsRessourceEleveDeGenre(TypeGenreRessource AGenre, uint32_t AReservee,
                                                const TChaineRessource &AIncoherentes,
                                                const TChaineRessource &ABornes);

    // The teacher profiles AChanger changed, rewritten through their service: counted, or
    // uncounted and their failures dropped.
    void CorrigerAutorisationsProfesseursSelon(
        const std::function<bool(TypeAutorisationProfesseur &)> &AChanger, bool ACompter);

    // The report-book mappings AFaute picks, deleted at once in one guard.
    void SupprimerCorrespondancesLivretScolaire(
        const std::function<bool(const TypeCorrespondanceLivretScolaire &)> &AFaute);

#define TAV_DECLARER_PATCH_REEL(N, NOM, ...) void NOM();
#define TAV_DECLARER_PATCH_ATTENTE(N, NOM, ...)
    TAV_LISTE_PATCHS(TAV_DECLARER_PATCH_REEL, TAV_DECLARER_PATCH_ATTENTE)
#undef TAV_DECLARER_PATCH_REEL
#undef TAV_DECLARER_PATCH_ATTENTE

    TypeVersion FVersionProgramme;
    TypePaysDistribution FPaysProgramme;
};

// The list of a school base read from a file: the file's version, product and country, the
// program's format version and country. Nil when the stored base holds no school base.
TPtr<IInterface> CreerListePatcheursVuz(TNetBase *ABase);
