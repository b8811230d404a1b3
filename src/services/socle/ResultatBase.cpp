#include "services/socle/ResultatBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/TracerModule.h"

TAV_RESSOURCE(ResultatBase, RS_ErreurAnnulationTraitementAvecErreur,
              "Erreur sur traitement comptabilisée dans les Echecs")
TAV_RESSOURCE(ResultatBase, RS_ErreurAnnulationTraitementSansErreur,
              "Erreur sur traitement comptabilisée dans les Succes")
TAV_RESSOURCE(ResultatBase, RS_ErreurDroitsInsuffisants, "Droits insuffisants")
TAV_RESSOURCE(ResultatBase, RS_ErreurSuppressionElementImpossible,
              "Erreur(s) lors de la suppression d'un article")
TAV_RESSOURCE(ResultatBase, RS_ErreurModificationElementImpossible, "Modification impossible")
TAV_RESSOURCE(ResultatBase, RS_ErreurModificationElementParDefautImpossible,
              "C'est un article par défaut !!")
TAV_RESSOURCE(ResultatBase, RS_ErreurFichierLettreOriginaleInexistant,
              "Le modèle original de la lettre type est introuvable sur le disque.")
TAV_RESSOURCE(ResultatBase, RS_ErreurRepertoireLettresOriginalesInexistant,
              "Le répertoire contenant les lettres types originales n'existe pas.")
TAV_RESSOURCE(ResultatBase, RS_ErreurLoginDejaUtilise, "Cet identifiant est déjà utilisé !")
TAV_RESSOURCE(ResultatBase, RS_ErreurFichierPhoto,
              "Erreur lors de la manipulation d'un fichier photo")
TAV_RESSOURCE(ResultatBase, RS_ClasseNon1ereChaire,
              "La classe n'est pas soumise à la pondération de 1ère chaire")
TAV_RESSOURCE(ResultatBase, RS_MEFNon1ereChaire,
              "Le mef n'est pas soumis à la pondération de 1ère chaire")
TAV_RESSOURCE(ResultatBase, RS_ErreurSuppressionPartielle,
              "Erreur(s) lors de la suppression d'un tableau d'articles")
TAV_RESSOURCE(ResultatBase, RS_ErreurModificationPartielle,
              "Erreur(s) lors de la modification d'un tableau d'articles")
TAV_RESSOURCE(ResultatBase, RS_ErreurCreationPartielle,
              "Erreur(s) lors de la création d'un tableau d'articles")
TAV_RESSOURCE(ResultatBase, RS_ErreurAJoutModifIndispoRencontrePartielle,
              "Erreur lors de la modification des indisponibilités rencontres")
TAV_RESSOURCE(ResultatBase, RS_ErreurCreationConseilPourLesClasses,
              "Problème de construction de conseil pour classe")
TAV_RESSOURCE(ResultatBase, RS_ErreurCreationPartielleAPartirEleve,
              "Erreur à l'affectation des options des élèves")
TAV_RESSOURCE(ResultatBase, RS_ErreurAjouterAuParticipantConseilPartielle,
              "Erreur lors de l'ajout des indisponibilités participants conseil")
TAV_RESSOURCE(ResultatBase, RS_ErreurEnleverAuParticipantConseilPartielle,
              "Erreur lors de la suppression des indisponibilités participants conseil")
TAV_RESSOURCE(ResultatDebug, RS_ErreurContexteIncorrect, "Contexte d'appel incorrect")

#define TAV_MESSAGE(CLASSE, RESSOURCE)                                                             \
    QString CLASSE::GetMessage() { return ChargerChaineRessourceTraduite(RESSOURCE); }

TAV_MESSAGE(TResultatBaseAnnulationTraitementAvecErreur,
            ResultatBase_RS_ErreurAnnulationTraitementAvecErreur)
TAV_MESSAGE(TResultatBaseAnnulationTraitementSansErreur,
            ResultatBase_RS_ErreurAnnulationTraitementSansErreur)
TAV_MESSAGE(TResultatBaseDroitsInsuffisants, ResultatBase_RS_ErreurDroitsInsuffisants)
TAV_MESSAGE(TResultatBaseSuppressionElementImpossible,
            ResultatBase_RS_ErreurSuppressionElementImpossible)
TAV_MESSAGE(TResultatBaseModificationElementImpossible,
            ResultatBase_RS_ErreurModificationElementImpossible)
TAV_MESSAGE(TResultatBaseModificationElementParDefautImpossible,
            ResultatBase_RS_ErreurModificationElementParDefautImpossible)
TAV_MESSAGE(TResultatLettreOriginaleInexistante,
            ResultatBase_RS_ErreurFichierLettreOriginaleInexistant)
TAV_MESSAGE(TResultatRepertoireLettresOriginalesInexistant,
            ResultatBase_RS_ErreurRepertoireLettresOriginalesInexistant)
TAV_MESSAGE(TResultatBaseLoginDejaUtilise, ResultatBase_RS_ErreurLoginDejaUtilise)
TAV_MESSAGE(TResultatErreurFichierPhoto, ResultatBase_RS_ErreurFichierPhoto)
TAV_MESSAGE(TResultatBaseClassePrevNonConcerne1ereChaire, ResultatBase_RS_ClasseNon1ereChaire)
TAV_MESSAGE(TResultatBaseMefNonConcerne1ereChaire, ResultatBase_RS_MEFNon1ereChaire)
TAV_MESSAGE(TResultatBaseSuppressionTableauPartielle, ResultatBase_RS_ErreurSuppressionPartielle)
TAV_MESSAGE(TResultatBaseModificationTableauPartielle, ResultatBase_RS_ErreurModificationPartielle)
TAV_MESSAGE(TResultatBaseCreationTableauPartielle, ResultatBase_RS_ErreurCreationPartielle)
TAV_MESSAGE(TResultatBaseAJoutModifIndispoRencontreTableauPartielle,
            ResultatBase_RS_ErreurAJoutModifIndispoRencontrePartielle)
TAV_MESSAGE(TResultatBaseCreationConseilsTableauPartielle,
            ResultatBase_RS_ErreurCreationConseilPourLesClasses)
TAV_MESSAGE(TResultatBaseCreationTableauPartielleAPartirEleve,
            ResultatBase_RS_ErreurCreationPartielleAPartirEleve)
TAV_MESSAGE(TResultatBaseAjouterAuParticipantConseilTableauPartielle,
            ResultatBase_RS_ErreurAjouterAuParticipantConseilPartielle)
TAV_MESSAGE(TResultatBaseEnleverAuParticipantConseilTableauPartielle,
            ResultatBase_RS_ErreurEnleverAuParticipantConseilPartielle)
TAV_MESSAGE(TResultatBaseContexteIncorrect, ResultatDebug_RS_ErreurContexteIncorrect)

#undef TAV_MESSAGE

#define TAV_FABRIQUE(NOM, CLASSE)                                                                  \
    TPtr<IEditionResultatOperationTableau> NOM(bool ATolererArticlesInexistants) {                 \
        return CreerResultatOperationTableau<CLASSE>(ATolererArticlesInexistants);                 \
    }

TAV_FABRIQUE(CreerResultatSuppressionTableauPartielle, TResultatBaseSuppressionTableauPartielle)
TAV_FABRIQUE(CreerResultatModificationTableauPartielle, TResultatBaseModificationTableauPartielle)
TAV_FABRIQUE(CreerResultatCreationTableauPartielle, TResultatBaseCreationTableauPartielle)
TAV_FABRIQUE(CreerResultatAJoutModifIndispoRencontreTableauPartielle,
             TResultatBaseAJoutModifIndispoRencontreTableauPartielle)
TAV_FABRIQUE(CreerResultatCreationConseilsTableauPartielle,
             TResultatBaseCreationConseilsTableauPartielle)
TAV_FABRIQUE(CreerResultatCreationTableauPartielleAPartirEleve,
             TResultatBaseCreationTableauPartielleAPartirEleve)
TAV_FABRIQUE(CreerResultatEnleverAuParticipantConseilTableauPartielle,
             TResultatBaseEnleverAuParticipantConseilTableauPartielle)
TAV_FABRIQUE(CreerResultatAjouterAuParticipantConseilTableauPartielle,
             TResultatBaseAjouterAuParticipantConseilTableauPartielle)

#undef TAV_FABRIQUE

void DeclarerResultatBase() {
    TracerModule(QStringLiteral("Initialisation du module ResultatBase."));
    TResultatOperationTableau::DeclarerMetaInfoClasse();
    TResultatBaseAnnulationTraitementAvecErreur::DeclarerMetaInfoClasse();
    TResultatBaseAnnulationTraitementSansErreur::DeclarerMetaInfoClasse();
    TResultatBaseDroitsInsuffisants::DeclarerMetaInfoClasse();
    TResultatBaseSuppressionElementImpossible::DeclarerMetaInfoClasse();
    TResultatBaseModificationElementImpossible::DeclarerMetaInfoClasse();
    TResultatBaseModificationElementParDefautImpossible::DeclarerMetaInfoClasse();
    TResultatLettreOriginaleInexistante::DeclarerMetaInfoClasse();
    TResultatRepertoireLettresOriginalesInexistant::DeclarerMetaInfoClasse();
    TResultatBaseLoginDejaUtilise::DeclarerMetaInfoClasse();
    TResultatErreurFichierPhoto::DeclarerMetaInfoClasse();
    TResultatBaseClassePrevNonConcerne1ereChaire::DeclarerMetaInfoClasse();
    TResultatBaseMefNonConcerne1ereChaire::DeclarerMetaInfoClasse();
    TResultatBaseSuppressionTableauPartielle::DeclarerMetaInfoClasse();
    TResultatBaseModificationTableauPartielle::DeclarerMetaInfoClasse();
    TResultatBaseCreationTableauPartielle::DeclarerMetaInfoClasse();
    TResultatBaseAJoutModifIndispoRencontreTableauPartielle::DeclarerMetaInfoClasse();
    TResultatBaseCreationConseilsTableauPartielle::DeclarerMetaInfoClasse();
    TResultatBaseCreationTableauPartielleAPartirEleve::DeclarerMetaInfoClasse();
    TResultatBaseAjouterAuParticipantConseilTableauPartielle::DeclarerMetaInfoClasse();
    TResultatBaseEnleverAuParticipantConseilTableauPartielle::DeclarerMetaInfoClasse();
    EExceptionValeurObligatoire::DeclarerMetaInfoClasse();
    EExceptionDoublon::DeclarerMetaInfoClasse();
    EErreurModificationImpossible::DeclarerMetaInfoClasse();
    EErreurCreationImpossible::DeclarerMetaInfoClasse();
    EErreurSuppressionImpossible::DeclarerMetaInfoClasse();
    TracerModule(QStringLiteral("Initialisation du module ResultatDebug."));
    TResultatBaseContexteIncorrect::DeclarerMetaInfoClasse();
}
