#include "verify/familles/VerificateurRelationMatiereMEF.h"

#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Ponderation.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/requetes/RequetesRelationMatiereMEF.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <array>

TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_ModificationImpossible,
              "Modification article impossible")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_Suppression,
              "Suppression de la RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_FillesNonMere,
              "RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_NiMereNiFille,
              "RelationMatiereMEF ni mère ni fille numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_CorrectionMere,
              "Correction RelationMere pour la RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_DureeSuspecte,
              "Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_CorrectionDuree,
              "Correction Duree pour le RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_AvecStructures,
              "Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la "
              "RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_SansStructures,
              "Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la "
              "RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_StructuresDetachees,
              "Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF "
              "numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_StructuresCreees,
              "Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_AvecServices,
              "Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) "
              "pour la RelationMatiereMEF numéro ")
TAV_RESSOURCE(VerificateurRelationMatiereMEF, RS_ServicesSupprimes,
              "Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la "
              "RelationMatiereMEF numéro ")

namespace {

// The base has no service of that name: the correction reports it and changes nothing.
class EServiceMatiereMEFAbsent : public Exception {
public:
    using Exception::Exception;
};

template <class I> TPtr<I> ServiceMatiereMEF(const TBaseXi &ABase, const char *ANom) {
    TPtr<IErreur> absent;
    const TPtr<I> s = ServiceDeCorrection<I>(ABase, QString::fromLatin1(ANom), absent);
    if (!s) throw EServiceMatiereMEFAbsent(QString::fromLatin1(ANom));
    return s;
}

QString TexteEtNumeroMatiereMEF(const TChaineRessource &ATexte, uint32_t ANumero) {
    return TexteVerificateur(ATexte) + QString::number(ANumero);
}

const TBaseViVur &BaseMatiereMEF(const TVerificationArticleVuz &AVerification) {
    return *AVerification.BaseViVur();
}

bool EstRelationMere(const TypeRelationMatiereMEF &ARelation, uint32_t ANumero) {
    return ARelation.NumeroRelationMere == ANumero;
}

// The row's mother link when it is live; 0 otherwise.
uint32_t LienMereDeRelation(const TBaseViVur &ABase, uint32_t ARelation) {
    const auto &liens = *ABase.XiRelationRelationsMatiereMEF;
    const uint32_t lien = liens.RelationDeFille(ARelation);
    return liens.Get(lien) ? lien : 0;
}

bool DureeMatiereMEFSaine(TypeDuree ADuree) { return ADuree.Valeur >= 0 && ADuree.Valeur < 10; }

using TModificationDureeMatiereMEF = void (IServiceRelationMatiereMEFVerifiee::*)(uint32_t,
                                                                                  TypeDuree);
struct TDureeRelationMatiereMEF {
    TypeDuree TypeRelationMatiereMEF::*Champ;
    TModificationDureeMatiereMEF Modifier;
};
constexpr std::array<TDureeRelationMatiereMEF, 6> KDureesMatiereMEF{{
    {&TypeRelationMatiereMEF::DureeMinimum,
     &IServiceRelationMatiereMEFVerifiee::ModifierDureeMinimum},
    {&TypeRelationMatiereMEF::DureeMaximum,
     &IServiceRelationMatiereMEFVerifiee::ModifierDureeMaximum},
    {&TypeRelationMatiereMEF::DureeDedoublee,
     &IServiceRelationMatiereMEFVerifiee::ModifierDureeDedoublee},
    {&TypeRelationMatiereMEF::DureeClasseEtablissement,
     &IServiceRelationMatiereMEFVerifiee::ModifierDureeClasseEtablissement},
    {&TypeRelationMatiereMEF::DureeDedoubleeEtablissement,
     &IServiceRelationMatiereMEFVerifiee::ModifierDureeDedoubleeEtablissement},
    {&TypeRelationMatiereMEF::DureeReduiteEtablissement,
     &IServiceRelationMatiereMEFVerifiee::ModifierDureeReduiteEtablissement},
}};

} // namespace

void TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteurReference(Creer<TCorrecteurRelationMereDeRelationMatiereMEF>());
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroMatiere"), TAV_SUPPR("NumeroMEF")});
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroPonderation"), base.XiPonderation->NumeroPonderationReservee()));
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroDiscipline")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationMatiereMEF)

void TVerificateurRelationMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurParenteRelationMatiereMEF>(),
             NouvelleVerificationArticle<TVerificateurDureesRelationMatiereMEF>(),
             NouvelleVerificationArticle<TVerificateurCoherenceRelationStructureMatiereMEF>(),
             NouvelleVerificationArticle<
                 TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>(),
         })
        AjouterVerificationArticle(v);
}

TCorrecteurRelationMereDeRelationMatiereMEF::TCorrecteurRelationMereDeRelationMatiereMEF()
    : TCorrecteurArticle(QStringLiteral("NumeroRelationMere")) {}

void TCorrecteurRelationMereDeRelationMatiereMEF::Corriger(TPtr<IErreur> &AErreur,
                                                           uint32_t ANumero) {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    try {
        uint32_t mere = ANumero;
        if (const TypeRelationRelationsMatiereMEF *lien =
                base.XiRelationRelationsMatiereMEF->Get(LienMereDeRelation(base, ANumero));
            lien && base.XiRelationMatiereMEF->Existe(lien->NumeroRelationMere))
            mere = lien->NumeroRelationMere;
        ServiceMatiereMEF<IServiceRelationMatiereMEFVerifiee>(base,
                                                              "IServiceRelationMatiereMEFVerifiee")
            ->ModifierRelationMere(ANumero, mere);
        AErreur = ErreurCorrecteur(TexteModificationEffectuee(), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurRelationMatiereMEF_RS_ModificationImpossible), ANumero);
    }
}

void TVerificationRelationMatiereMEF::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseMatiereMEF(*this);
    try {
        if (AOptions.NombreCorrections != 1) {
            AOptions.SetArret(true);
            ServiceMatiereMEF<IServiceRelationMatiereMEFVerifiee>(
                base, "IServiceRelationMatiereMEFVerifiee")
                ->Supprimer(ANumero);
            AErreur = GenerationErreurStandard(
                TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_Suppression, ANumero));
            return;
        }
        AErreur = GenerationErreurStandard(Reparer(ANumero));
        AOptions.SetReverifier(true);
    } catch (const EServiceMatiereMEFAbsent &e) {
        AErreur = ErreurServiceAbsent(e.Message());
        AOptions.SetReverifier(false);
    }
}

void TVerificateurParenteRelationMatiereMEF::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseMatiereMEF(*this);
    const TypeRelationMatiereMEF *r = base.XiRelationMatiereMEF->Get(ANumero);
    if (!r || EstRelationMere(*r, ANumero)) return;
    if (base.XiRelationRelationsMatiereMEF->NombreFilles(ANumero) > 0)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_FillesNonMere, ANumero),
            ANumero);
    else if (LienMereDeRelation(base, ANumero) == 0)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_NiMereNiFille, ANumero),
            ANumero);
}

QString TVerificateurParenteRelationMatiereMEF::Reparer(uint32_t ANumero) {
    const TBaseViVur &base = BaseMatiereMEF(*this);
    ServiceMatiereMEF<IServiceRelationMatiereMEFVerifiee>(base,
                                                          "IServiceRelationMatiereMEFVerifiee")
        ->ModifierRelationMere(ANumero, ANumero);
    // A mother is no daughter: its link would make it one again.
    if (const uint32_t lien = LienMereDeRelation(base, ANumero))
        ServiceMatiereMEF<IServiceRelationRelationsMatiereMEFVerifiee>(
            base, "IServiceRelationRelationsMatiereMEFVerifiee")
            ->Supprimer(lien);
    return TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_CorrectionMere, ANumero);
}

void TVerificateurDureesRelationMatiereMEF::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationMatiereMEF *r = BaseMatiereMEF(*this).XiRelationMatiereMEF->Get(ANumero);
    if (!r) return;
    for (const TDureeRelationMatiereMEF &d : KDureesMatiereMEF)
        if (!DureeMatiereMEFSaine(r->*d.Champ)) {
            GenerationErreurStandard(
                AErreur,
                TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_DureeSuspecte, ANumero),
                ANumero);
            return;
        }
}

QString TVerificateurDureesRelationMatiereMEF::Reparer(uint32_t ANumero) {
    const TBaseViVur &base = BaseMatiereMEF(*this);
    const TypeRelationMatiereMEF r = base.XiRelationMatiereMEF->GetExistant(ANumero);
    const TPtr<IServiceRelationMatiereMEFVerifiee> service =
        ServiceMatiereMEF<IServiceRelationMatiereMEFVerifiee>(base,
                                                              "IServiceRelationMatiereMEFVerifiee");
    for (const TDureeRelationMatiereMEF &d : KDureesMatiereMEF)
        if (!DureeMatiereMEFSaine(r.*d.Champ)) (service.get()->*d.Modifier)(ANumero, TypeDuree{});
    return TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_CorrectionDuree, ANumero);
}

void TVerificateurCoherenceRelationStructureMatiereMEF::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseMatiereMEF(*this);
    if (!base.XiRelationMatiereMEF->Existe(ANumero)) return;
    const bool attachable = base.RequetesRelationMatiereMEF->EstRelationMatiereMEFPrevue(ANumero);
    const bool structures =
        !base.XiRelationStructureMatiereMEF->RelationsDeRelationMatiereMEF(ANumero).isEmpty();
    if (!attachable && structures)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_AvecStructures, ANumero),
            ANumero);
    else if (attachable && !structures)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_SansStructures, ANumero),
            ANumero);
}

QString TVerificateurCoherenceRelationStructureMatiereMEF::Reparer(uint32_t ANumero) {
    const TBaseViVur &base = BaseMatiereMEF(*this);
    const TCardinalDynArray structures =
        base.XiRelationStructureMatiereMEF->RelationsDeRelationMatiereMEF(ANumero);
    if (!structures.isEmpty()) {
        ServiceMatiereMEF<IServiceRelationStructureMatiereMEFVerifiee>(
            base, "IServiceRelationStructureMatiereMEFVerifiee")
            ->DetacherStructuresTableau(structures, OOT_ContinuerSiErreur);
        return TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_StructuresDetachees,
                                       ANumero);
    }
    ServiceMatiereMEF<IServiceRelationMatiereMEFVerifiee>(base,
                                                          "IServiceRelationMatiereMEFVerifiee")
        ->CreerSiNecessaireStructurePRVPourDureesDuGenre(
            ANumero, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
    return TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_StructuresCreees, ANumero);
}

void TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseMatiereMEF(*this);
    FServices = base.XiRelationServicePrevisionnelMatiereMEF->ServicesDeRelationMatiereMEF(ANumero);
    if (!FServices.isEmpty() &&
        !base.XiRelationRelationsMatiereMEF->EstRelationActiveSansFille(ANumero))
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_AvecServices, ANumero),
            ANumero);
}

QString TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Reparer(uint32_t ANumero) {
    ServiceMatiereMEF<IServiceServicePrevisionnelVerifie>(BaseMatiereMEF(*this),
                                                          "IServiceServicePrevisionnelVerifie")
        ->SupprimerTableau(FServices, OOT_ContinuerSiErreur);
    return TexteEtNumeroMatiereMEF(VerificateurRelationMatiereMEF_RS_ServicesSupprimes, ANumero);
}
