#include "verify/notation/VerificateursLivretExamens.h"

#include "verify/contrats/ServicesLivretExamensVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuEleve.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/requetes/RequetesLivretScolaire.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/serialisation/InfoType.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateursLivretExamens, RS_OriginesMultiples,
              "Trop d'articles préexistants de type ")
TAV_RESSOURCE(VerificateursLivretExamens, RS_ModificationImpossible,
              "Modification article impossible")
TAV_RESSOURCE(VerificateursLivretExamens, RS_EquivalenceLVE,
              "La matière d'équivalence %s contient des évaluations de livret scolaire de type LVE")
TAV_RESSOURCE(VerificateursLivretExamens, RS_SuppressionEvaluations,
              "Erreur lors de la suppression des évaluations")
TAV_RESSOURCE(VerificateursLivretExamens, RS_Filiere,
              "Evaluation de livret scolaire (dans filière %s) incompatible avec la filiere %s de "
              "l'élève %s - Discipline %s")

namespace {

const QString KServiceExamen = QStringLiteral("IServiceExamenScolaireVerifie");
const QString KServiceEvaluation = QStringLiteral("IServiceEvaluationLivretScolaireVerifiee");

// Values above this one are language levels.
constexpr int32_t KDerniereEvaluationOrdinaire = 4;

QString LibelleFiliere(const TBaseViVur &ABase, uint32_t AFiliere) {
    const TypeFiliere *f = ABase.XiFiliere->Get(AFiliere);
    return f ? f->LibelleCourt : QString();
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurExamenScolaire)
TAV_INITIALISER_VERIFICATEUR(TVerificateurExamenScolaire)
void TVerificateurExamenScolaire::AjouterVerificateurs() {
    TVerificateurExamenScolaire_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDesOriginesCreationsUniquesDExamen>());
}

void TVerificateurDesOriginesCreationsUniquesDExamen::Tester(TPtr<IErreur> &AErreur,
                                                             uint32_t ANumero,
                                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiExamenScolaire &examens = *BaseViVur()->XiExamenScolaire;
    const TypeExamenScolaire *e = examens.Get(ANumero);
    if (!e || e->OrigineCreation == OCES_Utilisateur) return;
    // The table is a handful of rows.
    int32_t memes = 0;
    for (const uint32_t n : examens)
        if (examens.Get(n)->OrigineCreation == e->OrigineCreation) ++memes;
    if (memes > 1)
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursLivretExamens_RS_OriginesMultiples) +
                TInfoTypeDe<TypeOrigineCreationExamenScolaire>::Info()->NomsValeurs.value(
                    int32_t(e->OrigineCreation)) +
                QStringLiteral(" !"),
            ANumero);
}

void TVerificateurDesOriginesCreationsUniquesDExamen::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceExamenScolaireVerifie> service =
        ServiceDeCorrection<IServiceExamenScolaireVerifie>(*BaseViVur(), KServiceExamen, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    try {
        service->ModifierOrigineCreation(ANumero, OCES_Utilisateur);
        AErreur = NouvelleErreur(TexteModificationEffectuee());
    } catch (const std::exception &) {
        AErreur =
            NouvelleErreur(TexteVerificateur(VerificateursLivretExamens_RS_ModificationImpossible));
    }
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurEvaluationLivretScolaire,
                                       TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroItemLivretScolaire"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurEvaluationLivretScolaire)
void TVerificateurEvaluationLivretScolaire::AjouterVerificateurs() {
    TVerificateurEvaluationLivretScolaire_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurValiditeEvaluationLivretScolaire>());
    AjouterVerificationTable(TPtr<TVerificationTable>(
        Creer<TVerificateurEvaluationMatiereEquivalenceLivretScolaire>().get()));
}

void TVerificateurEvaluationMatiereEquivalenceLivretScolaire::Tester(
    TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FMetaMatieres.clear();
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    TypeEnsembleCardinal trouvees;
    for (const uint32_t n : *base.XiEvaluationLivretScolaire) {
        const TypeEvaluationLivretScolaire *ev = base.XiEvaluationLivretScolaire->Get(n);
        if (ev->Evaluation <= KDerniereEvaluationOrdinaire) continue;
        const TypeItemLivretScolaire *item =
            base.XiItemLivretScolaire->Get(ev->NumeroItemLivretScolaire);
        const TypeEnseignementLivretScolaire *ens =
            item ? base.XiEnseignementLivretScolaire->Get(item->NumeroEnseignementLivretScolaire)
                 : nullptr;
        if (!ens || !base.XiMetaMatiere->Existe(ens->NumeroMetaMatiere)) continue;
        if (!base.XiMetaMatiere->EstLVE(ens->NumeroMetaMatiere) &&
            !base.XiMetaMatiere->EstLangueRenforcee(ens->NumeroMetaMatiere))
            trouvees.Add(ens->NumeroMetaMatiere);
    }
    if (trouvees.IsEmpty()) return;
    for (const uint32_t m : trouvees) FMetaMatieres.append(m);
    QStringList lignes;
    for (const uint32_t m : FMetaMatieres)
        lignes << Format(TexteVerificateur(VerificateursLivretExamens_RS_EquivalenceLVE),
                         base.XiMetaMatiere->Get(m)->LibelleLong);
    AErreur = NouvelleErreur(lignes.join(QStringLiteral("\r\n")));
}

void TVerificateurEvaluationMatiereEquivalenceLivretScolaire::Corriger(
    TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const TPtr<IServiceEvaluationLivretScolaireVerifiee> service =
        ServiceDeCorrection<IServiceEvaluationLivretScolaireVerifiee>(base, KServiceEvaluation,
                                                                      AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    QStringList echecs;
    for (const uint32_t m : FMetaMatieres)
        for (const uint32_t ens : base.XiEnseignementLivretScolaire->EnseignementsDeMetaMatiere(m))
            for (const uint32_t item : base.XiItemLivretScolaire->ItemsDeEnseignement(ens))
                for (const uint32_t ev : base.XiEvaluationLivretScolaire->EvaluationsDeItem(item)) {
                    try {
                        service->Supprimer(ev);
                    } catch (const std::exception &e) {
                        echecs << QString::fromUtf8(e.what());
                    }
                }
    if (echecs.isEmpty()) return;
    // A refused deletion would fail again at once: the loop ends here, the report keeps it.
    AErreur =
        NouvelleErreur(TexteVerificateur(VerificateursLivretExamens_RS_SuppressionEvaluations));
    AjouterErreurFille(NouvelleErreur(echecs.join(QStringLiteral("\r\n"))), AErreur);
    AOptions.SetReverifier(false);
}

void TVerificateurValiditeEvaluationLivretScolaire::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeEvaluationLivretScolaire *ev = base.XiEvaluationLivretScolaire->Get(ANumero);
    if (!ev) return;
    const TypeEleve *eleve = base.XiEleve->Get(ev->NumeroEleve);
    const uint32_t filiereEleve = eleve ? eleve->NumeroFiliere : 0;
    const uint32_t filiereItem =
        base.RequetesLivretScolaire->FiliereDeItem(ev->NumeroItemLivretScolaire);
    if (filiereItem == filiereEleve) return;
    QString discipline;
    if (const TypeItemLivretScolaire *item =
            base.XiItemLivretScolaire->Get(ev->NumeroItemLivretScolaire))
        if (const TypeEnseignementLivretScolaire *ens =
                base.XiEnseignementLivretScolaire->Get(item->NumeroEnseignementLivretScolaire))
            if (const TypeMetaMatiere *m = base.XiMetaMatiere->Get(ens->NumeroMetaMatiere))
                discipline = m->Libelle;
    const QString nom = base.RequetesVisuEleve
                            ? base.RequetesVisuEleve->StrNom(ev->NumeroEleve, MNP_Nom_Prenom)
                            : QString();
    GenerationErreurStandard(AErreur,
                             Format(TexteVerificateur(VerificateursLivretExamens_RS_Filiere),
                                    LibelleFiliere(base, filiereItem),
                                    LibelleFiliere(base, filiereEleve), nom, discipline),
                             ANumero);
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurNoteExamen, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroMetaMatiere"), TAV_ZERO("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMoyenneEleveSaisie, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroPeriode"), TAV_SUPPR("NumeroStructureNotation"),
                                  TAV_ZERO("NumeroIndividu"), TAV_ZERO("NumeroAnnotationProposee"),
                                  TAV_ZERO("NumeroAnnotationDeliberee"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurNiveauMaitriseEleveService, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroPeriodeNotation"), TAV_SUPPR("NumeroService"),
                                  TAV_ZERO("NumeroNiveauDAcquisition"),
                                  TAV_SUPPR("NumeroElementEvalue"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurNiveauDAcquisition)
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurECTSEleve, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroRelationPeriodeNotationService"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInfosBrevetEleve, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroPalier"),
                                  TAV_ZERO("NumeroAvisChefDEtablissement"),
                                  TAV_ZERO("NumeroRelationElevePilierHorsSocle"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInfosLivretScolaireEleve, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroNiveau"),
                                  TAV_ZERO("NumeroAvisChefDetablissement"),
                                  TAV_ZERO("InfosAvisCommentaireCE.NumeroIndividu"),
                                  TAV_ZERO("InfosAvisCommentaireEngagement.NumeroIndividu"),
                                  TAV_ZERO("InfosAvisCommentaireInvestissement.NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEnseignementLivretScolaire,
                                  TAV_SUPPR("NumeroFiliere"), TAV_SUPPR("NumeroMetaMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurItemLivretScolaire,
                                  TAV_SUPPR("NumeroEnseignementLivretScolaire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMetaMatiere, TAV_ZERO("NumeroPilierDeCompetence"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMetaMatiereItalie, TAV_SUPPR("NumeroMetaMatiere"),
                                  TAV_SUPPR("NumeroFiliere"), TAV_SUPPR("NumeroNiveau"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMentionParNiveauItalie, TAV_SUPPR("NumeroMention"),
                                  TAV_SUPPR("NumeroNiveau"), TAV_SUPPR("NumeroGenreEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurNomenclatureMetaMatiereItalie,
                                  TAV_SUPPR("NumeroMetaMatiere"),
                                  TAV_SUPPR("NumeroGenreEtablissement"))
