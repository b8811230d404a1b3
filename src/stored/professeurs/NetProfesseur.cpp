#include "stored/professeurs/NetProfesseur.h"

#include "stored/contrats/CreationProfesseur.h"
#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"

#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/Grade.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/Statut.h"
#include "school/professeurs/RelationProfNiveau.h"
#include "school/tables/O365.h"
#include "school/types/GenreRessource.h"

#include "data/net/NetBase.h"

#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(NetProfesseur, RS_ServiceAbsent, "Lecture via DLL ayant besoinde créer des profs")

namespace {

// A table of the school base, nil without one.
template <class TXi> const TXi *TableEcole(const TNetViVur &ATable, TXi *TBaseViVur::*AMembre) {
    return ATable.BaseViVur() ? ATable.BaseViVur()->*AMembre : nullptr;
}

// Every layout's fields but the Office account; the references in their order of
// translation. The preferred subject defaults to the empty subject.
template <class TNet>
void LireCommun(const TNetViVur &T, TPtr<IErreur> &E, const TNet &N, TypeProfesseur &A) {
    auto lire = [&](const TXiClientServeur_ *ATable, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ATable, AIdent, AObligatoire, &T, E);
    };
    A.Ident = N.Ident;
    A.OrigineCreation = N.OrigineCreation;
    A.Nom = N.Nom;
    A.Prenom = N.Prenom;
    A.AbreviationNom = N.AbreviationNom;
    A.Infos = N.Infos;
    // The unsigned count, bit for bit.
    A.NombreDOccurences = int32_t(N.NombreDOccurences);
    A.NumeroInspecteur =
        lire(TableEcole(T, &TBaseViVur::XiInspecteurPedagogique), N.IdentInspecteur, false);
    A.NumeroCivilite = lire(TableEcole(T, &TBaseViVur::XiCivilite), N.IdentCivilite, false);
    A.NumeroIndividu = N.NumeroIndividu;
    A.NumeroStatut = lire(TableEcole(T, &TBaseViVur::XiStatut), N.IdentStatut, true);
    A.NumeroSallePreferentielle =
        lire(TableEcole(T, &TBaseViVur::XiSalle), N.IdentSallePreferentielle, false);
    const TXiMatiere *matieres = TableEcole(T, &TBaseViVur::XiMatiere);
    A.NumeroMatierePref = TraduireIdentEnNumero(matieres, N.IdentMatierePref, true, &T, E, true,
                                                matieres ? matieres->NumeroMatiereVide() : 0);
    A.NumeroAutorisation =
        lire(TableEcole(T, &TBaseViVur::XiAutorisationProfesseur), N.IdentAutorisation, true);
    A.NumeroContraintes =
        lire(TableEcole(T, &TBaseViVur::XiContraintesProfesseur), N.IdentContraintes, true);
    A.NumeroCoordonnees =
        lire(TableEcole(T, &TBaseViVur::XiCoordonnees), N.IdentCoordonnees, false);
    const TXiClientServeur_ *authentifiants = TableEcole(T, &TBaseViVur::XiAuthentifiant);
    A.NumeroAuthentifiant = lire(authentifiants, N.IdentAuthentifiant, true);
    A.NumeroAuthentifiantENT = lire(authentifiants, N.IdentAuthentifiantENT, true);
    A.NumeroAuthentifiantVelmar = lire(authentifiants, N.IdentAuthentifiantVelmar, true);
    A.NumeroAuthentifiantCAS = lire(authentifiants, N.IdentAuthentifiantCAS, false);
    A.NumeroAuthentifiantIManuel = lire(authentifiants, N.IdentAuthentifiantIManuel, false);
    A.NumeroAuthentifiantImportENT = lire(authentifiants, N.IdentAuthentifiantImportENT, false);
    A.NumeroGrade = lire(TableEcole(T, &TBaseViVur::XiGrade), N.IdentGrade, false);
    A.NumeroModaliteAffectation =
        lire(TableEcole(T, &TBaseViVur::XiModaliteAffectation), N.IdentModaliteAffectation, false);
    A.NumeroModaliteService =
        lire(TableEcole(T, &TBaseViVur::XiModaliteService), N.IdentModaliteService, false);
    A.NumeroFonctionProf =
        lire(TableEcole(T, &TBaseViVur::XiFonctionProf), N.IdentFonctionProf, false);
    A.NumeroNatureSupport =
        lire(TableEcole(T, &TBaseViVur::XiNatureSupport), N.IdentNatureSupport, false);
    A.NumeroDisciplineRecrut =
        lire(TableEcole(T, &TBaseViVur::XiDiscipline), N.IdentDisciplineRecrut, false);
    A.NumeroVilleNaissance =
        lire(TableEcole(T, &TBaseViVur::XiVille), N.IdentVilleNaissance, false);
    A.NumeroFichierExternePhoto =
        lire(TableEcole(T, &TBaseViVur::XiFichierExterne), N.IdentFichierExternePhoto, false);
    A.QuotiteAnnuelle = N.QuotiteAnnuelle;
    A.QuotiteService = N.QuotiteService;
    A.QuotiteServiceRendu = N.QuotiteServiceRendu;
    A.MaxHeuresServices = N.MaxHeuresServices;
    A.RemplacantPotentiel = N.RemplacantPotentiel;
    A.NombreHeuresP1 = N.NombreHeuresP1;
    A.DateNaissance = N.DateNaissance;
    A.Diplome = N.Diplome;
    A.Commentaire = N.Commentaire;
    A.NumeroInsee = N.NumeroInsee;
    A.DateEntreeEchelon = N.DateEntreeEchelon;
    A.NoteInspection = N.NoteInspection;
    A.NomJeuneFille = N.NomJeuneFille;
    A.EchelonGrade = N.EchelonGrade;
    A.Support = N.Support;
    A.DateGrade = N.DateGrade;
    A.DateAffectation = N.DateAffectation;
    A.DateInspection = N.DateInspection;
    A.NumeroGeneration = N.NumeroGeneration;
    A.ConsultationCDTAutorisee = N.ConsultationCDTAutorisee;
    A.CodeProfesseur = N.CodeProfesseur;
    A.DateDerniereTentativeAuthentification = N.DateDerniereTentativeAuthentification;
    A.TentativeConnexionCompteAvecEchec = N.TentativeConnexionCompteAvecEchec;
    A.DestinataireInfosGenerales = N.DestinataireInfosGenerales;
    A.DestinataireInfosParent = N.DestinataireInfosParent;
    A.IDDivera = N.IDDivera;
    A.CommunicationAutorisation = N.CommunicationAutorisation;
}

// The layouts with the Office account and the consultation dates.
template <class TNet>
void LireAvecDates(const TNetViVur &T, TPtr<IErreur> &E, const TNet &N, TypeProfesseur &A) {
    LireCommun(T, E, N, A);
    A.NumeroO365 =
        TraduireIdentEnNumero(TableEcole(T, &TBaseViVur::XiO365), N.IdentO365, false, &T, E);
    A.DateDebutConsultationCDT = N.DateDebutConsultationCDT;
    A.DateFinConsultationCDT = N.DateFinConsultationCDT;
}

} // namespace

void TNetProfesseur::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProfesseur &ANet,
                                        TypeProfesseur &AArticle, uint8_t) {
    LireAvecDates(*this, AErreurs, ANet, AArticle);
    AArticle.EstMembreDuCA = ANet.EstMembreDuCA;
    AArticle.GuidVieEtab = ANet.GuidVieEtab;
}

void TNetProfesseur::ConvertirVersNet(TPtr<IErreur> &E, const TypeProfesseur &A,
                                      TypeNetProfesseur &N, uint8_t, uint32_t) {
    auto ecrire = [&](const TXiClientServeur_ *ATable, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ATable, ANumero, AObligatoire, this, E);
    };
    const TNetViVur &T = *this;
    N.Ident = A.Ident;
    N.OrigineCreation = A.OrigineCreation;
    N.Nom = A.Nom;
    N.Prenom = A.Prenom;
    N.AbreviationNom = A.AbreviationNom;
    N.Infos = A.Infos;
    N.NombreDOccurences = uint32_t(A.NombreDOccurences);
    N.IdentInspecteur =
        ecrire(TableEcole(T, &TBaseViVur::XiInspecteurPedagogique), A.NumeroInspecteur, false);
    N.IdentCivilite = ecrire(TableEcole(T, &TBaseViVur::XiCivilite), A.NumeroCivilite, false);
    N.IdentDiscipline = 0;
    N.NumeroIndividu = A.NumeroIndividu;
    N.IdentStatut = ecrire(TableEcole(T, &TBaseViVur::XiStatut), A.NumeroStatut, true);
    N.IdentSallePreferentielle =
        ecrire(TableEcole(T, &TBaseViVur::XiSalle), A.NumeroSallePreferentielle, false);
    N.IdentMatierePref = ecrire(TableEcole(T, &TBaseViVur::XiMatiere), A.NumeroMatierePref, true);
    N.IdentAutorisation =
        ecrire(TableEcole(T, &TBaseViVur::XiAutorisationProfesseur), A.NumeroAutorisation, true);
    N.IdentContraintes =
        ecrire(TableEcole(T, &TBaseViVur::XiContraintesProfesseur), A.NumeroContraintes, true);
    N.IdentCoordonnees =
        ecrire(TableEcole(T, &TBaseViVur::XiCoordonnees), A.NumeroCoordonnees, false);
    N.IdentO365 = ecrire(TableEcole(T, &TBaseViVur::XiO365), A.NumeroO365, false);
    const TXiClientServeur_ *authentifiants = TableEcole(T, &TBaseViVur::XiAuthentifiant);
    N.IdentAuthentifiant = ecrire(authentifiants, A.NumeroAuthentifiant, true);
    N.IdentAuthentifiantENT = ecrire(authentifiants, A.NumeroAuthentifiantENT, true);
    N.IdentAuthentifiantVelmar = ecrire(authentifiants, A.NumeroAuthentifiantVelmar, true);
    N.IdentAuthentifiantCAS = ecrire(authentifiants, A.NumeroAuthentifiantCAS, false);
    N.IdentAuthentifiantIManuel = ecrire(authentifiants, A.NumeroAuthentifiantIManuel, false);
    N.IdentAuthentifiantImportENT = ecrire(authentifiants, A.NumeroAuthentifiantImportENT, false);
    N.IdentGrade = ecrire(TableEcole(T, &TBaseViVur::XiGrade), A.NumeroGrade, false);
    N.IdentModaliteAffectation = ecrire(TableEcole(T, &TBaseViVur::XiModaliteAffectation),
                                        A.NumeroModaliteAffectation, false);
    N.IdentModaliteService =
        ecrire(TableEcole(T, &TBaseViVur::XiModaliteService), A.NumeroModaliteService, false);
    N.IdentFonctionProf =
        ecrire(TableEcole(T, &TBaseViVur::XiFonctionProf), A.NumeroFonctionProf, false);
    N.IdentNatureSupport =
        ecrire(TableEcole(T, &TBaseViVur::XiNatureSupport), A.NumeroNatureSupport, false);
    N.IdentDisciplineRecrut =
        ecrire(TableEcole(T, &TBaseViVur::XiDiscipline), A.NumeroDisciplineRecrut, false);
    N.IdentVilleNaissance =
        ecrire(TableEcole(T, &TBaseViVur::XiVille), A.NumeroVilleNaissance, false);
    N.IdentFichierExternePhoto =
        ecrire(TableEcole(T, &TBaseViVur::XiFichierExterne), A.NumeroFichierExternePhoto, false);
    N.QuotiteAnnuelle = A.QuotiteAnnuelle;
    N.QuotiteService = A.QuotiteService;
    N.QuotiteServiceRendu = A.QuotiteServiceRendu;
    N.MaxHeuresServices = A.MaxHeuresServices;
    N.RemplacantPotentiel = A.RemplacantPotentiel;
    N.NombreHeuresP1 = A.NombreHeuresP1;
    N.DateNaissance = A.DateNaissance;
    N.Diplome = A.Diplome;
    N.Commentaire = A.Commentaire;
    N.NumeroInsee = A.NumeroInsee;
    N.DateEntreeEchelon = A.DateEntreeEchelon;
    N.NoteInspection = A.NoteInspection;
    N.NomJeuneFille = A.NomJeuneFille;
    N.EchelonGrade = A.EchelonGrade;
    N.Support = A.Support;
    N.DateGrade = A.DateGrade;
    N.DateAffectation = A.DateAffectation;
    N.DateInspection = A.DateInspection;
    N.NumeroGeneration = A.NumeroGeneration;
    N.ConsultationCDTAutorisee = A.ConsultationCDTAutorisee;
    N.DateDebutConsultationCDT = A.DateDebutConsultationCDT;
    N.DateFinConsultationCDT = A.DateFinConsultationCDT;
    N.CodeProfesseur = A.CodeProfesseur;
    N.DateDerniereTentativeAuthentification = A.DateDerniereTentativeAuthentification;
    N.TentativeConnexionCompteAvecEchec = A.TentativeConnexionCompteAvecEchec;
    N.DestinataireInfosGenerales = A.DestinataireInfosGenerales;
    N.DestinataireInfosParent = A.DestinataireInfosParent;
    N.IDDivera = A.IDDivera;
    N.CommunicationAutorisation = A.CommunicationAutorisation;
    N.EstMembreDuCA = A.EstMembreDuCA;
    N.GuidVieEtab = A.GuidVieEtab;
}

void TNetProfesseurAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetProfesseurAvant2017 &ANet,
                                                 TypeProfesseur &AArticle, uint8_t) {
    // The kiosk identifier is not kept.
    LireAvecDates(*this, AErreurs, ANet, AArticle);
    AArticle.EstMembreDuCA = false;
    AArticle.GuidVieEtab = QString();
}

void TNetProfesseurAvant2700::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetProfesseurAvant2700 &ANet,
                                                 TypeProfesseur &AArticle, uint8_t) {
    // The national staff number and the kiosk identifier are not kept.
    LireAvecDates(*this, AErreurs, ANet, AArticle);
    AArticle.EstMembreDuCA = false;
    AArticle.GuidVieEtab = QString();
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Professeur);
}

void TNetProfesseurAvant2600::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetProfesseurAvant2600 &ANet,
                                                 TypeProfesseur &AArticle, uint8_t) {
    // The national staff number and the web settings are not kept.
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroO365 = TraduireIdentEnNumero(TableEcole(*this, &TBaseViVur::XiO365),
                                                ANet.IdentVeziDaz, false, this, AErreurs);
    AArticle.EstMembreDuCA = false;
    AArticle.GuidVieEtab = QString();
    // The layout had no consultation dates: from today, kept within the school year, to the
    // year's end.
    TBaseViVur *b = BaseViVur();
    if (ANet.ConsultationCDTAutorisee && b && b->ParametresAnnee) {
        const double premiere = b->ParametresAnnee->GetPremiereDate();
        const double derniere = b->ParametresAnnee->GetDerniereDate();
        AArticle.DateDebutConsultationCDT =
            std::max(std::min(std::trunc(Maintenant()), derniere), premiere);
        AArticle.DateFinConsultationCDT = derniere;
    }
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Professeur);
}

uint32_t TGestionnaireArticlesInitiauxProfesseur::AssurerProfesseur(
    bool AVerificationSeule, TypeOrigineCreationProfesseur AOrigine, const QString &ANom,
    int32_t AOccurrences) {
    TBaseViVur *b = BaseViVur();
    TXiProfesseur &profs = *b->XiProfesseur;
    return ArticleFixe(
        AVerificationSeule, [&] { return profs.NumeroDeOrigineCreation(AOrigine); },
        [&] { return profs.NumeroDeNomEtPrenom(ANom, QString()); },
        [&](uint32_t ANumero) {
            // Written straight into the table: a reserved teacher refuses the checked change.
            TypeProfesseur p = *profs.GetArticleExistant(ANumero);
            p.OrigineCreation = AOrigine;
            profs.ModifierArticle(ANumero, &p);
            if (AOrigine != OCPr_Vide) return;
            // The row operations of the relation services' array deletions, going on after
            // a refusal (IServiceRelationRessourceJourDemiPension.SupprimerTableau,
            // IServiceRelationProfNiveau.SupprimerTableau).
            if (b->XiRelationRessourceJourDemiPension)
                for (const uint32_t r : b->XiRelationRessourceJourDemiPension->RelationsDeRessource(
                         ANumero, TypeGenreRessource::Professeur))
                    try {
                        b->XiRelationRessourceJourDemiPension->Supprimer(TCardinalDynArray{r});
                    } catch (const Exception &) {}
            if (b->XiRelationProfNiveau)
                for (const uint32_t r : b->XiRelationProfNiveau->RelationsDeProfesseur(ANumero))
                    try {
                        b->XiRelationProfNiveau->Supprimer(TCardinalDynArray{r});
                    } catch (const Exception &) {}
        },
        [&]() -> uint32_t {
            TPtr<ICreationProfesseur> service;
            if (!b->TryGetExtension(service))
                throw Exception(ChargerChaineRessourceTraduite(NetProfesseur_RS_ServiceAbsent));
            TypeProfesseur p;
            profs.ValeursParDefautDe(p);
            p.Nom = ANom;
            p.Prenom = QString();
            p.NombreDOccurences = AOccurrences;
            p.OrigineCreation = AOrigine;
            return service->CreerSurModele(p);
        });
}

void TGestionnaireArticlesInitiauxProfesseur::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiProfesseur) return;
    b->XiProfesseur->SetNumeroProfesseurVide(
        AssurerProfesseur(AVerificationSeule, OCPr_Vide, QString(), 1));
}

void TGestionnaireArticlesInitiauxProfesseur::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiProfesseur) return;
    b->XiProfesseur->SetNumeroProfesseurNonDesigne(AssurerProfesseur(
        AVerificationSeule, OCPr_Pre_NonDesigne, TXiProfesseur::NomProfesseurNonDesigne(),
        TXiProfesseur::NombreDOccurencesNonDesigne));
}

TNetXi *TInstanciateurProfesseur::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{26}, ClasseNetXi<TNetProfesseurAvant2600>()},
                                          {{27}, ClasseNetXi<TNetProfesseurAvant2700>()},
                                          {{2017}, ClasseNetXi<TNetProfesseurAvant2017>()}},
                                         ClasseNetXi<TNetProfesseur>()),
                            TXiProfesseur::ClassType(), QStringLiteral("PROFESSEUR"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, !(version < TypeVersion{27}));
    if (net) AttacherActionIdPartenaire(ABase, net);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiProfesseur::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxProfesseur>(
                                             ABase.BaseXi(), QStringLiteral("PROFESSEUR")));
    return net;
}
