/*
 * Builds the school base that the tests run against and offers helpers to fill it with classes,
 * pupils, professors, coordinates and logins. CreerBaseEcoleEssai drives the sequence: services,
 * base object, in-memory storage, the caller's hook, Initialiser, then DeclarerValeursInterdites.
 * Initialiser creates the predefined rows table by table and registers the numbers that the tables
 * have to remember, so order matters wherever one row names another. For part of the tables it
 * gives way to the LignesReservees callback when one is set. The helpers share one pattern: take
 * the table's defaults, set a few fields, create the row.
 */
#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/transactions/BaseTransMemoire.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/OrigineCreationPeriodeCalendrier.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationClasse.h"
#include "school/classes/OrigineCreationGroupe.h"
#include "school/classes/OrigineCreationNiveau.h"
#include "school/classes/OrigineCreationSite.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/OrigineCreationMatiere.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/cours/OrigineCreationModalite.h"
#include "school/cours/Ponderation.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/BorneAutorisationSortie.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/eleves/OrigineCreationAutorisationSortie.h"
#include "school/eleves/OrigineCreationCivilite.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/Grade.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/etablissement/OrigineCreationExamenScolaire.h"
#include "school/etablissement/OrigineCreationFiliere.h"
#include "school/etablissement/OrigineCreationFonctionProf.h"
#include "school/etablissement/OrigineCreationGenreEtablissement.h"
#include "school/etablissement/OrigineCreationGrade.h"
#include "school/etablissement/OrigineCreationMaquetteReleve.h"
#include "school/lieux/Coordonnees.h"
#include "school/notation/OrigineCreationPeriodeNotation.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/OrigineCreationAutorisationPersonnel.h"
#include "school/personnels/OrigineCreationAutorisationProfesseur.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"
#include "school/personnels/OrigineCreationModaliteAffectation.h"
#include "school/personnels/OrigineCreationModaliteService.h"
#include "school/personnels/OrigineCreationNatureSupport.h"
#include "school/personnels/OrigineCreationStatutProfesseur.h"
#include "school/personnels/Statut.h"
#include "school/personnels/TypesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/EnteteCP.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/types/GenreNotation.h"
#include "school/types/NotificationChgtTav.h"
#include "school/types/OrigineCreationEntete.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/PeriodeDeNotation.h"
#include "school/types/PositionPlage.h"
#include "school/types/TypesBulletin.h"
#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/GenreCategorieDossier.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"
#include "school/viescolaire/OrigineCreationSMSType.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

#include <QUuid>

using namespace Qt::StringLiterals;

// Information goes to the parent and is also kept here, because CreerParametres and Initialiser
// read the country from it. The member is set only after the parent's constructor has finished, so
// CreerParametres has to run once construction is over.
TBaseEcoleEssai::TBaseEcoleEssai(const TServicesBaseEssai &AServices)
    : TBaseViVur(0, TPtr<IInformationApplication>(AServices.Information.get()),
                 TPtr<IGestionBaseUtilisateurs>(AServices.GestionBaseUtilisateurs.get()),
                 AServices.OutilDuree, TPtr<INotificationChgtTav>(), AServices.FichierVacances),
      Information(AServices.Information) {}

// Gives the base a grid of five working days with ten one-hour sequences each. The inherited step
// runs first, as the parameter blocks are used right after it.
void TBaseEcoleEssai::CreerParametres() {
    TBaseViVur::CreerParametres();
    // Only these two blocks get new-base values, as the hand-made base gave them: the
    // others keep their constructed values, so that every test keeps its meaning.
    TypeParametresGrilleNouvelleBase n;
    // The country's values go in first and the explicit ones below replace them; in the other
    // order the country could undo the fixed grid that the tests count on.
    n.InitSelonPays(Information->FPays);
    n.JoursOuvres = {true, true, true, true, true, false, false};
    // With one place per sequence and ten sequences a day, a day has 10 places and a cycle of five
    // days has 50. Tests that turn slots into hours rely on one place being one hour.
    n.PlacesParSequence = 1;
    n.SequencesParJour = 10;
    // Durations are fractions of a day, so 1.0 / 24 is one hour; the 1.0 keeps the division from
    // being done on integers, which would give 0.
    n.DureeSequence = 1.0 / 24;
    n.NbJoursOuvresParcycle = 5;
    ParametresGrille->InitialiserNouvelleBase(n);
    ParametresPrevisionnel->InitialiserNouvelleBase();
}

// Fills an empty base with its predefined rows. Many steps create a row and at once pass its
// number to a setter or a protected list of the same table, since the number is known only once
// Creer returns. Rows outside the reservees calls are made here in both modes; those inside are
// made here only without a callback.
void TBaseEcoleEssai::Initialiser() {
    // Chooses who makes a table's reserved rows: the LignesReservees callback, given the table's
    // class, or the code passed in. A callback takes over the whole block, including the
    // registering of numbers, so it has to leave the table in a state that later steps can use.
    const auto reservees = [this](TClass ATable, const std::function<void()> &AParLaMain) {
        if (LignesReservees)
            LignesReservees(ATable);
        else
            AParLaMain();
    };
    // The main site is made directly and then declared as such; a row alone would not tell the
    // table which site is the main one.
    const uint32_t principal = XiSite->Creer(TypeSite{
        0, OCS_Pre_Principal, TXiSite::NomSitePrincipalParDefaut(), TXiSite::CouleurParDefaut});
    XiSite->SetNumeroSitePrincipal(principal);
    reservees(TXiSalle::ClassType(), [&] {
        TypeSalle salle;
        XiSalle->ValeursParDefautDe(salle);
        XiSalle->SetNumeroSalleVide(XiSalle->Creer(salle));
    });

    for (const auto o :
         {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame})
        XiCivilite->ProtegerCivilite(XiCivilite->Creer(
            TypeCivilite{0, o, NomOrigineCreationCivilite(o), LibelleOrigineCreationCivilite(o)}));

    TypeAlternance alternance;
    XiAlternance->ValeursParDefautDe(alternance);
    // One record serves for two rows. The empty alternance is stored with its defaults before the
    // code, numerator and domain are set; filling those earlier would put them on the empty row as
    // well.
    alternance.OrigineCreation = OCA_Vide;
    XiAlternance->SetNumeroAlternancePredefinie(OCA_Vide, XiAlternance->Creer(alternance));
    alternance.OrigineCreation = OCA_Pre_H;
    alternance.Code = u"H"_s;
    alternance.Numerateur = 1;
    // The domain is set to the full cycle mask, so H applies to all the cycles the mask covers;
    // the complete year's period below uses the same mask.
    alternance.DomaineAlternance = TypeDomaine(TypeDomaine::MasqueCycles);
    XiAlternance->SetNumeroAlternancePredefinie(OCA_Pre_H, XiAlternance->Creer(alternance));

    reservees(TXiModalite::ClassType(), [&] {
        XiModalite->SetNumeroModaliteVide(
            XiModalite->Creer(TypeModalite{0, OCMod_Vide, 0, QString(), QString()}));
        XiModalite->SetNumeroModaliteCG(
            XiModalite->Creer(TypeModalite{0, OCMod_Pre_CG, 0, u"CG"_s, QString()}));
    });

    TypePeriodeCalendrier periode;
    XiPeriodeCalendrier->ValeursParDefautDe(periode);
    periode.OrigineCreation = OCPC_Pre_AnneeComplete;
    periode.DomainePeriode = TypeDomaine(TypeDomaine::MasqueCycles);
    XiPeriodeCalendrier->SetNumeroPeriodePredefinie(XiPeriodeCalendrier->Creer(periode));
    TypeRelationAlternancePeriodeCalendrierCalendrier relation;
    XiRelationAlternancePeriodeCalendrierCalendrier->ValeursParDefautDe(relation);
    // This relation keeps its defaults apart from its origin, and its number is registered as the
    // predefined one.
    relation.OrigineCreation = OCRAPCC_Vide;
    XiRelationAlternancePeriodeCalendrierCalendrier->SetNumeroRelationPredefinie(
        XiRelationAlternancePeriodeCalendrierCalendrier->Creer(relation));

    // The official periods in the order of their enumerations. Each entry holds a genre, a term
    // and a semester; the part that the genre does not use holds the first value, as "Semestre 2"
    // does with Trimestre1.
    const struct {
        const char16_t *libelle;
        TypePeriodeDeNotation infos;
    } officielles[] = {
        {u"Trimestre 1", {TypeGenreNotation::Trimestrielle, Trimestre1, Semestre1}},
        {u"Trimestre 2", {TypeGenreNotation::Trimestrielle, Trimestre2, Semestre1}},
        {u"Trimestre 3", {TypeGenreNotation::Trimestrielle, Trimestre3, Semestre1}},
        {u"Semestre 1", {TypeGenreNotation::Semestrielle, Trimestre1, Semestre1}},
        {u"Semestre 2", {TypeGenreNotation::Semestrielle, Trimestre1, Semestre2}},
        {u"Année", {TypeGenreNotation::Annuelle, Trimestre1, Semestre1}},
    };
    // The index p is used three ways: as an offset from OCPN_Pre_Trimestre1, as a row of the table
    // above and as a TypePeriodeNotationOfficielle. With p = 3 all three have to mean the first
    // semester, so reordering one of them means reordering the others. The table needs at least
    // NombrePeriodesOfficielles rows.
    for (int p = 0; p < NombrePeriodesOfficielles; ++p) {
        TypePeriodeNotation r;
        XiPeriodeNotation->ValeursParDefautDe(r);
        r.OrigineCreation = TypeOrigineCreationPeriodeNotation(OCPN_Pre_Trimestre1 + p);
        r.Libelle = QString::fromUtf16(officielles[p].libelle);
        r.InfosPeriodeNotation = officielles[p].infos;
        const uint32_t n = XiPeriodeNotation->Creer(r);
        // One number is registered three times: as not modifiable, as predefined, and as the
        // answer for its official period.
        XiPeriodeNotation->AjouterPeriodeNonModifiable(n);
        XiPeriodeNotation->AjouterPeriodePredefinie(n);
        XiPeriodeNotation->SetPeriodeOfficielle(n, TypePeriodeNotationOfficielle(p));
    }

    // Two weightings: 60 over 60 is the reserved one, 50 over 60 is only protected.
    reservees(TXiPonderation::ClassType(), [&] {
        XiPonderation->SetNumeroPonderationReservee(
            XiPonderation->Creer(TypePonderation{0, 60, 60, false}));
        XiPonderation->AjouterPonderationProtegee(
            XiPonderation->Creer(TypePonderation{0, 50, 60, false}));
    });
    // Looked up by value outside the block, so it is set in both modes. A callback for this table
    // therefore has to provide the 50 over 60 row too.
    PonderationParDefaut = XiPonderation->NumeroDePonderation(50, 60);

    reservees(TXiEntete::ClassType(), [&] {
        TypeEnteteCP entete;
        XiEntete->ValeursParDefautDe(entete);
        entete.OrigineCreation = OCE_Pre_Principal;
        entete.Libelle = TXiEntete::LibelleEnteteParDefaut();
        XiEntete->SetNumeroEnteteParDefaut(XiEntete->Creer(entete));
    });

    reservees(TXiBulletin::ClassType(), [&] {
        TypeBulletin bulletin;
        XiBulletin->ValeursParDefautDe(bulletin);
        bulletin.OrigineCreation = OCB_Pre_Standard;
        bulletin.Nom = u"Standard"_s;
        XiBulletin->Creer(bulletin);
        // The competence report starts from the record just stored. The call adjusts it, and the
        // origin is set afterwards so that the call cannot leave the second row with the first
        // one's origin.
        XiBulletin->InitialiserBulletinCompetence(bulletin);
        bulletin.OrigineCreation = OCB_Pre_StandardCompetence;
        XiBulletin->Creer(bulletin);
    });

    reservees(TXiMaquetteReleve::ClassType(), [&] {
        TypeMaquetteReleve releve;
        XiMaquetteReleve->ValeursParDefautDe(releve);
        releve.OrigineCreation = OCMR_Pre_Standard;
        releve.Libelle = TXiMaquetteReleve::LibelleMaquetteStandard();
        XiMaquetteReleve->SetNumeroMaquetteStandard(XiMaquetteReleve->Creer(releve));
    });

    // This row is created in both modes, with no callback involved, and its labels come from its
    // origin rather than from literals.
    XiMetaMatiere->Creer(TypeMetaMatiere{
        0, OCMM_Util_NonDesignee, LibelleOrigineCreationMetaMatiere(OCMM_Util_NonDesignee),
        LibelleLongOrigineCreationMetaMatiere(OCMM_Util_NonDesignee),
        TXiMetaMatiere::CouleurParDefaut, TXiMetaMatiere::OrdreIndefini, false, true, 0,
        QString()});

    reservees(TXiGenreEtablissement::ClassType(), [&] {
        XiGenreEtablissement->SetNumeroGenreEtablissementInitial(XiGenreEtablissement->Creer(
            TypeGenreEtablissement{0, OCGE_Vide, QString(), QString()}));
    });

    reservees(TXiFiliere::ClassType(), [&] {
        // Walks the enumeration by value up to and including the last predefined origin. Kind and
        // short label are derived from the origin, so a new value inside the range needs an answer
        // from both functions.
        for (int o = OCF_Pre_College_6eme; o <= DerniereOrigineFilierePredefinie; ++o) {
            TypeFiliere filiere;
            XiFiliere->ValeursParDefautDe(filiere);
            filiere.OrigineCreation = TypeOrigineCreationFiliere(o);
            filiere.Genre = GenreFilierePredefinie(filiere.OrigineCreation);
            filiere.LibelleCourt = LibellesFilieresPredefinies(filiere.OrigineCreation);
            XiFiliere->Creer(filiere);
        }
    });
    // An Italian base protects none of the diploma's series.
    for (int o = OCES_Pre_SerieGenerale; o <= OCES_Pre_SerieProfessionnelleOptionAgricole; ++o) {
        const auto origine = TypeOrigineCreationExamenScolaire(o);
        // The predefined label is passed for two fields, so the two texts of the row start out
        // equal.
        const uint32_t examen = XiExamenScolaire->Creer(TypeExamenScolaire{
            0, origine, AbreviationExamenPredefini(origine), LibelleExamenPredefini(origine),
            LibelleExamenPredefini(origine), LibelleOptionExamenPredefini(origine)});
        if (Information->FPays != ITALIE) XiExamenScolaire->AjouterExamenProtege(examen);
    }

    reservees(TXiFonctionProf::ClassType(), [&] {
        // These functions are all protected, unlike the grades below, which are created without
        // being registered.
        for (const auto o : {OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant,
                             OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr})
            XiFonctionProf->AjouterFonctionProtegee(XiFonctionProf->Creer(
                TypeFonctionProf{0, o, LibelleOrigineCreationFonctionProf(o)}));
    });
    reservees(TXiGrade::ClassType(), [&] {
        for (const auto o : {OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE})
            XiGrade->Creer(TypeGrade{0, o, LibelleOrigineCreationGrade(o)});
    });

    reservees(TXiNiveau::ClassType(), [&] {
        // The predefined levels under their kinds, as the stored form's initial-rows step does.
        for (int32_t genre = 1; genre <= TXiNiveau::NombreNiveauxPredefinis; ++genre) {
            // Kinds run without a gap while origins skip the value 11: kind 10 has origin 10, kind
            // 11 has origin 12. The number is then registered under the kind, not the origin, and
            // mixing the two would shift the levels after the tenth.
            const auto origine = TypeOrigineCreationNiveau(genre <= 10 ? genre : genre + 1);
            TypeNiveau niveau;
            XiNiveau->ValeursParDefautDe(niveau);
            niveau.OrigineCreation = origine;
            niveau.Libelle = LibelleOrigineCreationNiveau(origine);
            XiNiveau->SetNumeroNiveauPredefini(genre, XiNiveau->Creer(niveau));
        }
    });
    XiContrat->SetNumeroContratInitial(XiContrat->Creer(TypeContrat{}));

    TypeEtablissement etablissement{};
    etablissement.Nom = u"Collège principal"_s;
    // The number is kept in EtablissementPrincipal, and the row that follows ties the base to that
    // establishment, so this one has to be created first.
    EtablissementPrincipal = XiEtablissement->Creer(etablissement);
    TypeEtablissementBase etablissementBase;
    XiEtablissementBase->ValeursParDefautDe(etablissementBase);
    etablissementBase.NumeroEtablissement = EtablissementPrincipal;
    XiEtablissementBase->Creer(etablissementBase);

    reservees(TXiMatiere::ClassType(), [&] {
        TypeMatiere matiere;
        XiMatiere->ValeursParDefautDe(matiere);
        matiere.OrigineCreation = OCMa_Vide;
        XiMatiere->SetNumeroMatiereVide(XiMatiere->Creer(matiere));
    });

    reservees(TXiGroupe::ClassType(), [&] {
        TypeGroupe groupe;
        XiGroupe->ValeursParDefautDe(groupe);
        groupe.OrigineCreation = OCGr_Vide;
        XiGroupe->SetNumeroGroupeVide(XiGroupe->Creer(groupe));
    });

    // The two statuses pair an origin with its STP value. They are created in both modes and no
    // number is registered for them.
    XiStatut->Creer(TypeStatut{0, OCST_Pre_Provisoire,
                               LibelleOrigineCreationStatutProfesseur(OCST_Pre_Provisoire),
                               STP_Provisoire});
    XiStatut->Creer(TypeStatut{0, OCST_Pre_Definitif,
                               LibelleOrigineCreationStatutProfesseur(OCST_Pre_Definitif),
                               STP_Definitif});
    reservees(TXiModaliteAffectation::ClassType(), [&] {
        for (const auto o : {OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement})
            XiModaliteAffectation->Creer(
                TypeModaliteAffectation{0, o, LibelleOrigineCreationModaliteAffectation(o)});
    });
    for (const auto o : {OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps})
        XiModaliteService->Creer(
            TypeModaliteService{0, o, LibelleOrigineCreationModaliteService(o)});
    for (const auto o : {OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB})
        XiNatureSupport->Creer(TypeNatureSupport{0, o, LibelleOrigineCreationNatureSupport(o)});
    for (const auto o : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2, OCAPr_Pre_Documentaliste}) {
        // The table supplies a complete profile for the origin; only the label is still to be set
        // before it is stored.
        TypeAutorisationProfesseur profil = XiAutorisationProfesseur->ProfilPredefini(o);
        profil.Libelle = LibelleOrigineCreationAutorisationProfesseur(o);
        XiAutorisationProfesseur->Creer(profil);
    }
    TypeAutorisationPersonnel personnel;
    XiAutorisationPersonnel->ValeursParDefautDe(personnel);
    personnel.OrigineCreation = OCAPe_Pre_Profil1;
    personnel.Libelle = TXiAutorisationPersonnel::LibelleProfilPredefini();
    const uint32_t profilPersonnel = XiAutorisationPersonnel->Creer(personnel);
    // The same profile is both reserved and the default, so one number goes to both registrations.
    XiAutorisationPersonnel->AjouterProfilReserve(profilPersonnel);
    XiAutorisationPersonnel->SetNumeroProfilParDefaut(profilPersonnel);

    using enum TypeOrigineCreationFonctionPersonnel;
    // Pairs each predefined staff function with its kind. Several functions share a kind, as the
    // three FP_Medical rows do, so the kind cannot serve to find a function; the origin can.
    const struct {
        TypeOrigineCreationFonctionPersonnel origine;
        TypeGenreFonctionPersonnel genre;
    } fonctions[] = {{OCFP_Professeur, FP_Autre},    {OCFP_AssistanteSociale, FP_Medical},
                     {OCFP_Proviseur, FP_Direction}, {OCFP_Surveillant, FP_Encadrement},
                     {OCFP_CPE, FP_DirIzirorar},     {OCFP_Medecin, FP_Medical},
                     {OCFP_Infirmier, FP_Medical}};
    reservees(TXiFonctionPersonnel::ClassType(), [&] {
        // Each function is registered as reserved as soon as it is created, its label being
        // derived from its origin.
        for (const auto &f : fonctions)
            XiFonctionPersonnel->AjouterFonctionReservee(
                XiFonctionPersonnel->Creer(TypeFonctionPersonnel{
                    0, f.origine, LibelleOrigineCreationFonctionPersonnel(f.origine), f.genre}));
    });

    TypeObjetDossier objet;
    // The defaults come first and the origin, category, label and colour replace theirs; the
    // number is then remembered as the object for sending letters.
    XiObjetDossier->ValeursParDefautDe(objet);
    objet.OrigineCreation = OCOD_Pre_Stage_EnvoieCourrier;
    objet.GenreCategorieDossier = CD_Stage;
    objet.Libelle = u"Envoi courrier"_s;
    objet.Couleur = 0x808000;
    XiObjetDossier->SetNumeroObjetEnvoiCourrier(XiObjetDossier->Creer(objet));

    // The absence template to guardians, reserved.
    TypeSMSTypeCP sms{};
    // Label and text are both looked up from the same origin as the row, so changing the origin
    // here means changing it in those two calls as well.
    sms.OrigineCreation_ = OCSMST_Pre_RespAbsenceEleve;
    sms.GenreDestinataire_ = GI_Responsable;
    sms.Categorie_ = CM_Absence;
    sms.Libelle = LibelleParDefautSMSType(OCSMST_Pre_RespAbsenceEleve);
    sms.Texte = TexteParDefautSMSType(OCSMST_Pre_RespAbsenceEleve);
    sms.ProposeParDefaut = true;
    sms.ProduitsUtilisateurs = {PKV_DIZUDO, PKV_TAV};
    XiSMSType->AjouterSMSTypeReserve(XiSMSType->Creer(sms));
    reservees(TXiProfesseur::ClassType(), [&] {
        // Even the empty professor goes through NouveauProfesseur, so it owns logins and a
        // constraints row like an ordinary one. The origin is set afterwards, because the helper
        // leaves the default there.
        TypeProfesseur vide = NouveauProfesseur(QString(), QString());
        vide.OrigineCreation = OCPr_Vide;
        XiProfesseur->SetNumeroProfesseurVide(XiProfesseur->Creer(vide));
        TypeProfesseur nonDesigne =
            NouveauProfesseur(TXiProfesseur::NomProfesseurNonDesigne(), QString());
        nonDesigne.OrigineCreation = OCPr_Pre_NonDesigne;
        // The undesignated professor gets its own number of occurrences from the table's constant,
        // replacing the default that NouveauProfesseur leaves.
        nonDesigne.NombreDOccurences = TXiProfesseur::NombreDOccurencesNonDesigne;
        XiProfesseur->SetNumeroProfesseurNonDesigne(XiProfesseur->Creer(nonDesigne));
    });
    // Each exit authorisation has a single bound, which the loop below passes twice, so the row's
    // two bound fields are equal.
    const struct {
        TypeOrigineCreationAutorisationSortie origine;
        const char16_t *libelle;
        TypeBorneAutorisationSortie borne;
    } autorisations[] = {
        {OCASo_Pre_Etablissement, u"Horaires de l'établissement", BAS_Etablissement},
        {OCASo_Pre_Annuelle, u"Emploi du temps annuel", BAS_TavAnnuelle},
        {OCASo_Pre_Semaine, u"Cours de la semaine", BAS_TavSemaine}};
    for (const auto &a : autorisations)
        XiAutorisationSortie->Creer(TypeAutorisationSortie{0, a.origine,
                                                           QString::fromUtf16(a.libelle), QString(),
                                                           a.borne, a.borne, QString(), 0, 0});

    reservees(TXiClasse::ClassType(), [&] {
        TypeClasse classeVide;
        XiClasse->ValeursParDefautDe(classeVide);
        classeVide.OrigineCreation = OCCL_Vide;
        // The empty class has its own constraints row too; it is created while the record is being
        // filled, since the class refers to it by number.
        classeVide.NumeroContraintes = CreerContraintesClasse();
        XiClasse->SetNumeroClasseVide(XiClasse->Creer(classeVide));
    });

    reservees(TXiPartieDeClasse::ClassType(), [&] {
        TypePartieDeClasse partie;
        XiPartieDeClasse->ValeursParDefautDe(partie);
        // The default part belongs to the empty class, so this block has to stay after the one
        // that creates and registers that class.
        partie.NumeroClasse = XiClasse->NumeroClasseVide();
        XiPartieDeClasse->SetNumeroPartieParDefaut(XiPartieDeClasse->Creer(partie));
    });
}

// Creates a new row of default constraints at each call, so two classes made through these helpers
// do not share one and changing one leaves the other as it was.
uint32_t TBaseEcoleEssai::CreerContraintesClasse() {
    TypeContraintesClasse contraintes;
    XiContraintesClasse->ValeursParDefautDe(contraintes);
    return XiContraintesClasse->Creer(contraintes);
}

// Returns the number of a class with default values apart from its name. The constraints row is
// created before the class that refers to it.
uint32_t TBaseEcoleEssai::CreerClasse(const QString &ANom) {
    TypeClasse classe;
    XiClasse->ValeursParDefautDe(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = CreerContraintesClasse();
    return XiClasse->Creer(classe);
}

// Returns the login shared by the pupils made here, creating it on first need. The stored number
// is checked against the table rather than for being non-zero, since it can outlive its row.
uint32_t TBaseEcoleEssai::LoginEleves() {
    // A rollback may have taken the login away.
    if (!XiAuthentifiant->Existe(FLoginEleves)) FLoginEleves = CreerAuthentifiant(u"eleves"_s);
    return FLoginEleves;
}

// Creates a pupil with the shared login for both of its login numbers. LoginEleves is called first
// for its effect: it makes sure that FLoginEleves, read further down, names an existing row.
uint32_t TBaseEcoleEssai::CreerEleve(const QString &ANom, const QString &APrenom,
                                     TDateTime ANaissance) {
    LoginEleves();
    TypeEleve eleve;
    XiEleve->ValeursParDefautDe(eleve);
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.InfoNaissance.Date = ANaissance;
    eleve.NumeroAuthentifiant = FLoginEleves;
    eleve.NumeroAuthentifiantENT = FLoginEleves;
    // A base whose stored tables were emptied to read a file into has no authorisation to
    // give yet: the pupil is made straight into the table, naming none until the file is read.
    if (!eleve.ScolariteActive.NumeroAutorisationSortie) {
        // This path uses Ajouter and sets the identifier itself, one above the last in use: after
        // 41 comes 42.
        eleve.Ident = XiEleve->DernierIdent() + 1;
        return XiEleve->Ajouter(eleve);
    }
    return XiEleve->Creer(eleve);
}

// Only the first address line is set; a test that needs a town has to read the row back and fill
// in its number.
uint32_t TBaseEcoleEssai::CreerCoordonnees(const QString &AAdresse1) {
    TypeCoordonnees coordonnees;
    XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    return XiCoordonnees->Creer(coordonnees);
}

// Starts from a zeroed record and not from the table's defaults. Login and password are converted
// to the stored types by their Create functions before the row is made.
uint32_t TBaseEcoleEssai::CreerAuthentifiant(const QString &ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant r{};
    r.GenreAuthentifiant = AGenre;
    r.Login = TypeLoginChiffre::Create(ALogin);
    r.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    return XiAuthentifiant->Creer(r);
}

// Returns a filled record that is not stored yet, so the caller can still change it before
// XiProfesseur->Creer. It does write to the base all the same: three logins and one constraints
// row exist after each call, even if the record is then dropped.
TypeProfesseur TBaseEcoleEssai::NouveauProfesseur(const QString &ANom, const QString &APrenom) {
    const auto login = [this](TypeGenreAuthentifiant AGenre) {
        // A random identifier serves as login text, so that professors made one after the other,
        // and the three logins of one professor, do not end up with the same one.
        return CreerAuthentifiant(QUuid::createUuid().toString(), AGenre);
    };
    TypeProfesseur r;
    XiProfesseur->ValeursParDefautDe(r);
    r.Nom = ANom;
    r.Prenom = APrenom;
    r.NumeroAuthentifiant = login(GAut_Dizudo);
    r.NumeroAuthentifiantENT = login(GAut_ENT);
    r.NumeroAuthentifiantVelmar = login(GAut_Velmar);
    TypeContraintesProfesseur contraintes;
    XiContraintesProfesseur->ValeursParDefautDe(contraintes);
    r.NumeroContraintes = XiContraintesProfesseur->Creer(contraintes);
    return r;
}

// Builds a base ready for use. AAvantInitialiser is the moment to set LignesReservees or anything
// else that Initialiser has to see; set later, it would come too late for the predefined rows.
TPtr<TBaseEcoleEssai>
CreerBaseEcoleEssai(TypePaysDistribution APays,
                    const std::function<void(TBaseEcoleEssai &)> &AAvantInitialiser) {
    TServicesBaseEssai services;
    // The country is set before the base is built, because the parameters and the protection of
    // the exams depend on it.
    services.Information->FPays = APays;
    const TPtr<TBaseEcoleEssai> base = Creer<TBaseEcoleEssai>(services);
    // The set-up object is a temporary and is gone at the end of this statement, so its work is
    // done by then. It gives the base a store held in memory.
    TSetupBaseXi(*base, TPtr<IBaseTrans>(Creer<TBaseTransMemoire>(base.get()).get()));
    if (AAvantInitialiser) AAvantInitialiser(*base);
    base->Initialiser();
    // Comes last, once the predefined rows and their registered numbers exist.
    base->DeclarerValeursInterdites();
    return base;
}

// Runs AChanger inside a transaction and then rolls it back, leaving the stored rows as they were.
// Numbers kept in plain members are not restored, which is why LoginEleves checks that its row
// still exists.
void FaireEtAnnuler(TBaseXi &ABase, const std::function<void()> &AChanger) {
    const TPtr<ITransactionBase> transaction = ABase.DebuterTransaction(false);
    AChanger();
    transaction->Rollback();
}

// Sets a small grid with half-board for tests: days 0 and 1 are worked, which matches the two days
// per cycle, with four sequences a day and half-board from 1 to 3.
void TBaseEcoleEssai::GrilleDemiPensionEssai() {
    TParametresGrille &g = *ParametresGrille;
    for (int32_t i = 0; i < 7; ++i) g.SetJoursOuvres(i, i < 2);
    g.SetJoursOuvresParCycle(2);
    g.SetSequencesParJour(4);
    g.SetActivationDemiPension(true);
    g.SetDebutDemiPension(1);
    g.SetFinDemiPension(3);
    // Service s runs from 1 + s to 2 + s. Only the first two are active, 1 to 2 and 2 to 3, and
    // together they fill the half-board range exactly; the other two get bounds that reach past it
    // and stay off.
    for (int32_t s = 0; s < 4; ++s) {
        g.SetDebutServiceDemiPension(s, uint32_t(1 + s));
        g.SetFinServiceDemiPension(s, uint32_t(2 + s));
        g.SetServiceDemiPensionActif(s, s < 2);
    }
}

// Creates the start and end labels of the ten places of a day, twenty rows in all. Place 0 runs
// from "08h00" to "09h00" and place 9 from "17h00" to "18h00".
void TBaseEcoleEssai::LibellesHorairesEssai() {
    for (uint32_t k = 0; k < 10; ++k)
        for (const TypePositionPlage p : {H_Debut, H_Fin}) {
            // An end is one hour after its start, so the end of place 2 and the start of place 3
            // both read "11h00" but are separate rows, told apart by the position.
            const uint32_t heure = 8 + k + (p == H_Fin ? 1 : 0);
            // The time is stored as a fraction of a day, 12 giving 0.5; dividing by 24.0 avoids
            // integer division, which would give 0 for these hours.
            XiLibelleHoraire->Creer(TypeLibelleHoraire{
                0, k, p, heure / 24.0, QString::asprintf("%02uh00", heure), true, true});
        }
}
