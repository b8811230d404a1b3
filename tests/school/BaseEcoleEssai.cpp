#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/transactions/BaseTransMemoire.h"
#include "school/types/GenreRessource.h"

using namespace Qt::StringLiterals;

TBaseEcoleEssai::TBaseEcoleEssai() : TBaseXi(0), ParametresPays(ParametresSelonPays(FRANCE)) {}

void TBaseEcoleEssai::CreerParametres() {
    const TPtr<TParametresGrille> grille = Creer<TParametresGrille>();
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays(FRANCE);
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 10;
    n.DureeSequence = 1.0 / 24;
    n.NbJoursOuvresParcycle = 5;
    grille->InitialiserNouvelleBase(n);
    Grille = AjouterParametres(grille);
    const TPtr<TParametresAnnee> annee = Creer<TParametresAnnee>(grille, false);
    Annee = AjouterParametres(annee);
    Configuration = AjouterParametres(Creer<TParametresConfiguration>(annee, grille));
    Previsionnel = AjouterParametres(Creer<TParametresPrevisionnel>());
    Previsionnel->InitialiserNouvelleBase();
    ParametresContact = AjouterParametres(Creer<TParametresContact>());
}

void TBaseEcoleEssai::CreerTables() {
    XiAlternance = AjouterTable(std::make_unique<TXiAlternance>());
    XiAuthentifiant = AjouterTable(std::make_unique<TXiAuthentifiant>());
    XiCalendrier = AjouterTable(std::make_unique<TXiCalendrier>());
    XiCivilite = AjouterTable(std::make_unique<TXiCivilite>());
    XiCompagnieAssurance = AjouterTable(std::make_unique<TXiCompagnieAssurance>());
    XiDepartement = AjouterTable(std::make_unique<TXiDepartement>());
    XiDossierMedical = AjouterTable(std::make_unique<TXiDossierMedical>());
    XiJourDeCycle = AjouterTable(std::make_unique<TXiJourDeCycle>());
    XiLibelleCours = AjouterTable(std::make_unique<TXiLibelleCours>());
    XiModaliteGEP = AjouterTable(std::make_unique<TXiModaliteGEP>());
    XiModalite = AjouterTable(std::make_unique<TXiModalite>(*XiModaliteGEP));
    XiPays = AjouterTable(std::make_unique<TXiPays>());
    XiPonderation = AjouterTable(std::make_unique<TXiPonderation>());
    XiProvince = AjouterTable(std::make_unique<TXiProvince>());
    XiSite = AjouterTable(std::make_unique<TXiSite>());
    XiVille = AjouterTable(std::make_unique<TXiVille>(*XiDepartement));
    XiCoordonnees = AjouterTable(std::make_unique<TXiCoordonnees>(
        *ParametresContact, *XiDepartement, *XiPays, *XiProvince, *XiVille));
    XiSalle = AjouterTable(std::make_unique<TXiSalle>(*XiCoordonnees, *XiSite));
    XiRelationSalles = AjouterTable(std::make_unique<TXiRelationSalles>(*XiSalle));
    XiO365 = AjouterTable(std::make_unique<TXiO365>());
    XiEntete = AjouterTable(std::make_unique<TXiEntete>());
    XiSignature = AjouterTable(std::make_unique<TXiSignature>());
    XiPilierDeCompetence = AjouterTable(std::make_unique<TXiPilierDeCompetence>());
    XiMetaMatiere = AjouterTable(std::make_unique<TXiMetaMatiere>(*XiPilierDeCompetence));
    XiThematiqueEPI = AjouterTable(std::make_unique<TXiThematiqueEPI>());
    XiGenreEtablissement = AjouterTable(std::make_unique<TXiGenreEtablissement>());
    XiZone = AjouterTable(std::make_unique<TXiZone>());
    XiEtablissement = AjouterTable(
        std::make_unique<TXiEtablissement>(*XiCoordonnees, *XiGenreEtablissement, *XiZone));
    XiFonctionProf = AjouterTable(std::make_unique<TXiFonctionProf>());
    XiGrade = AjouterTable(std::make_unique<TXiGrade>());
    XiLibelleHoraire = AjouterTable(std::make_unique<TXiLibelleHoraire>(*Grille));
    XiPeriodeCalendrier = AjouterTable(std::make_unique<TXiPeriodeCalendrier>());
    XiRelationAPCC =
        AjouterTable(std::make_unique<TXiRelationAlternancePeriodeCalendrierCalendrier>(
            *XiAlternance, *XiCalendrier, *XiPeriodeCalendrier));
    XiJourFerie = AjouterTable(std::make_unique<TXiJourFerie>());
    XiDateDeJourCycle = AjouterTable(std::make_unique<TXiDateDeJourCycle>(*XiJourDeCycle));
    XiNiveau = AjouterTable(std::make_unique<TXiNiveau>(ParametresPays));
    XiContraintesClasse =
        AjouterTable(std::make_unique<TXiContraintesClasse>(TPtr<TParametresGrille>(Grille)));
    XiContrat = AjouterTable(std::make_unique<TXiContrat>());
    XiEtablissementBase = AjouterTable(std::make_unique<TXiEtablissementBase>(
        TPtr<TParametresAnnee>(Annee), *XiEntete, *XiEtablissement));
    XiProfesseurGEP = AjouterTable(
        std::make_unique<TXiProfesseurGEP>(*XiEtablissementBase, *XiFonctionProf, *XiGrade));
    XiDivisionGEP = AjouterTable(
        std::make_unique<TXiDivisionGEP>(*XiContrat, *XiEtablissementBase, *XiProfesseurGEP));
    XiGroupeGEP = AjouterTable(std::make_unique<TXiGroupeGEP>(*XiContrat, *XiEtablissementBase));
    XiContraintesProfesseur =
        AjouterTable(std::make_unique<TXiContraintesProfesseur>(TPtr<TParametresGrille>(Grille)));
    XiDisciplineGEP = AjouterTable(std::make_unique<TXiDisciplineGEP>());
    XiDiscipline = AjouterTable(std::make_unique<TXiDiscipline>(
        TPtr<TParametresPrevisionnel>(Previsionnel), *XiDisciplineGEP));
    XiInspecteurPedagogique = AjouterTable(
        std::make_unique<TXiInspecteurPedagogique>(*XiAuthentifiant, *XiCivilite, *XiCoordonnees));
    XiMatiere =
        AjouterTable(std::make_unique<TXiMatiere>(TPtr<TParametresPrevisionnel>(Previsionnel),
                                                  *XiDiscipline, *XiMetaMatiere, *XiThematiqueEPI));
    XiCours =
        AjouterTable(std::make_unique<TXiCours>(*XiAlternance, *XiCalendrier, *XiLibelleCours,
                                                *XiMatiere, *XiModalite, *XiPonderation, *XiSite));
    XiPeriodeNotation = AjouterTable(std::make_unique<TXiPeriodeNotation>(*Annee));
    XiNiveauDAcquisition = AjouterTable(std::make_unique<TXiNiveauDAcquisition>());
    XiStatut = AjouterTable(std::make_unique<TXiStatut>());
    XiModaliteAffectation = AjouterTable(std::make_unique<TXiModaliteAffectation>());
    XiModaliteService = AjouterTable(std::make_unique<TXiModaliteService>());
    XiNatureSupport = AjouterTable(std::make_unique<TXiNatureSupport>());
    XiAutorisationProfesseur = AjouterTable(std::make_unique<TXiAutorisationProfesseur>());
    XiAutorisationPersonnel = AjouterTable(std::make_unique<TXiAutorisationPersonnel>());
    XiActeurDossier = AjouterTable(std::make_unique<TXiActeurDossier>());
    XiLieuDossier = AjouterTable(std::make_unique<TXiLieuDossier>());
    XiMedia = AjouterTable(std::make_unique<TXiMedia>());
    XiSousCategorieObjetDossier = AjouterTable(std::make_unique<TXiSousCategorieObjetDossier>());
    XiObjetDossier =
        AjouterTable(std::make_unique<TXiObjetDossier>(*XiSousCategorieObjetDossier));
    XiStructureAccueil = AjouterTable(std::make_unique<TXiStructureAccueil>(*XiCoordonnees));
    XiSMSType = AjouterTable(std::make_unique<TXiSMSType>());
}

void TBaseEcoleEssai::DeclarerTablesParGenre() {
    Association().Associer(TypeGenreRessource::Salle, XiSalle);
}

void TBaseEcoleEssai::CreerRequetes() {
    RequetesSalle = AjouterRequetes(Creer<TRequetesSalle>(*XiSalle, *XiRelationSalles));
    RequetesDatesCycles = AjouterRequetes(Creer<TRequetesDatesCycles>(
        *XiJourDeCycle, *XiDateDeJourCycle, *XiJourFerie, *Grille, *Annee));
    RequetesDomaines = AjouterRequetes(
        Creer<TRequetesDomaines>(*XiCalendrier, *XiPeriodeCalendrier, *XiRelationAPCC, *XiJourFerie,
                                 *Annee, *Grille, *Configuration, *RequetesDatesCycles));
    RequetesPlaces = AjouterRequetes(
        Creer<TRequetesPlaces>(*XiJourFerie, *XiLibelleHoraire, *XiJourDeCycle, *Grille, *Annee,
                               *Configuration, *RequetesDatesCycles, *RequetesDomaines));
}

void TBaseEcoleEssai::Initialiser() {
    const uint32_t principal = XiSite->Creer(TypeSite{
        0, OCS_Pre_Principal, TXiSite::NomSitePrincipalParDefaut(), TXiSite::CouleurParDefaut});
    XiSite->SetNumeroSitePrincipal(principal);
    TypeSalle salle;
    XiSalle->ValeursParDefautDe(salle);
    XiSalle->SetNumeroSalleVide(XiSalle->Creer(salle));

    for (const auto o :
         {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame})
        XiCivilite->ProtegerCivilite(XiCivilite->Creer(
            TypeCivilite{0, o, NomOrigineCreationCivilite(o), LibelleOrigineCreationCivilite(o)}));

    TypeAlternance alternance;
    XiAlternance->ValeursParDefautDe(alternance);
    alternance.OrigineCreation = OCA_Vide;
    XiAlternance->SetNumeroAlternancePredefinie(OCA_Vide, XiAlternance->Creer(alternance));
    alternance.OrigineCreation = OCA_Pre_H;
    alternance.Code = u"H"_s;
    alternance.Numerateur = 1;
    alternance.DomaineAlternance = TypeDomaine(TypeDomaine::MasqueCycles);
    XiAlternance->SetNumeroAlternancePredefinie(OCA_Pre_H, XiAlternance->Creer(alternance));

    XiModalite->SetNumeroModaliteVide(
        XiModalite->Creer(TypeModalite{0, OCMod_Vide, 0, QString(), QString()}));
    XiModalite->SetNumeroModaliteCG(
        XiModalite->Creer(TypeModalite{0, OCMod_Pre_CG, 0, u"CG"_s, QString()}));

    TypePeriodeCalendrier periode;
    XiPeriodeCalendrier->ValeursParDefautDe(periode);
    periode.OrigineCreation = OCPC_Pre_AnneeComplete;
    periode.DomainePeriode = TypeDomaine(TypeDomaine::MasqueCycles);
    XiPeriodeCalendrier->SetNumeroPeriodePredefinie(XiPeriodeCalendrier->Creer(periode));
    TypeRelationAlternancePeriodeCalendrierCalendrier relation;
    XiRelationAPCC->ValeursParDefautDe(relation);
    relation.OrigineCreation = OCRAPCC_Vide;
    XiRelationAPCC->SetNumeroRelationPredefinie(XiRelationAPCC->Creer(relation));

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
    for (int p = 0; p < NombrePeriodesOfficielles; ++p) {
        TypePeriodeNotation r;
        XiPeriodeNotation->ValeursParDefautDe(r);
        r.OrigineCreation = TypeOrigineCreationPeriodeNotation(OCPN_Pre_Trimestre1 + p);
        r.Libelle = QString::fromUtf16(officielles[p].libelle);
        r.InfosPeriodeNotation = officielles[p].infos;
        const uint32_t n = XiPeriodeNotation->Creer(r);
        XiPeriodeNotation->AjouterPeriodeNonModifiable(n);
        XiPeriodeNotation->AjouterPeriodePredefinie(n);
        XiPeriodeNotation->SetPeriodeOfficielle(n, TypePeriodeNotationOfficielle(p));
    }

    XiPonderation->SetNumeroPonderationReservee(
        XiPonderation->Creer(TypePonderation{0, 60, 60, false}));
    PonderationParDefaut = XiPonderation->Creer(TypePonderation{0, 50, 60, false});
    XiPonderation->AjouterPonderationProtegee(PonderationParDefaut);

    TypeEnteteCP entete;
    XiEntete->ValeursParDefautDe(entete);
    entete.OrigineCreation = OCE_Pre_Principal;
    entete.Libelle = TXiEntete::LibelleEnteteParDefaut();
    XiEntete->SetNumeroEnteteParDefaut(XiEntete->Creer(entete));

    XiMetaMatiere->Creer(TypeMetaMatiere{
        0, OCMM_Util_NonDesignee, LibelleOrigineCreationMetaMatiere(OCMM_Util_NonDesignee),
        LibelleLongOrigineCreationMetaMatiere(OCMM_Util_NonDesignee),
        TXiMetaMatiere::CouleurParDefaut, TXiMetaMatiere::OrdreIndefini, false, true, 0,
        QString()});

    XiGenreEtablissement->SetNumeroGenreEtablissementInitial(
        XiGenreEtablissement->Creer(TypeGenreEtablissement{0, OCGE_Vide, QString(), QString()}));

    for (const auto o : {OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant,
                         OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr})
        XiFonctionProf->AjouterFonctionProtegee(
            XiFonctionProf->Creer(TypeFonctionProf{0, o, LibelleOrigineCreationFonctionProf(o)}));
    for (const auto o : {OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE})
        XiGrade->Creer(TypeGrade{0, o, LibelleOrigineCreationGrade(o)});

    // The predefined levels under their kinds, as the stored form's initial-rows step does.
    for (int32_t genre = 1; genre <= TXiNiveau::NombreNiveauxPredefinis; ++genre) {
        const auto origine = TypeOrigineCreationNiveau(genre <= 10 ? genre : genre + 1);
        TypeNiveau niveau;
        XiNiveau->ValeursParDefautDe(niveau);
        niveau.OrigineCreation = origine;
        niveau.Libelle = LibelleOrigineCreationNiveau(origine);
        XiNiveau->SetNumeroNiveauPredefini(genre, XiNiveau->Creer(niveau));
    }

    XiContrat->SetNumeroContratInitial(XiContrat->Creer(TypeContrat{}));

    TypeEtablissement etablissement{};
    etablissement.Nom = u"Collège principal"_s;
    EtablissementPrincipal = XiEtablissement->Creer(etablissement);
    TypeEtablissementBase etablissementBase;
    XiEtablissementBase->ValeursParDefautDe(etablissementBase);
    etablissementBase.NumeroEtablissement = EtablissementPrincipal;
    XiEtablissementBase->Creer(etablissementBase);

    TypeMatiere matiere;
    XiMatiere->ValeursParDefautDe(matiere);
    matiere.OrigineCreation = OCMa_Vide;
    XiMatiere->SetNumeroMatiereVide(XiMatiere->Creer(matiere));

    XiStatut->Creer(TypeStatut{0, OCST_Pre_Provisoire,
                               LibelleOrigineCreationStatutProfesseur(OCST_Pre_Provisoire),
                               STP_Provisoire});
    XiStatut->Creer(TypeStatut{0, OCST_Pre_Definitif,
                               LibelleOrigineCreationStatutProfesseur(OCST_Pre_Definitif),
                               STP_Definitif});
    for (const auto o : {OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement})
        XiModaliteAffectation->Creer(
            TypeModaliteAffectation{0, o, LibelleOrigineCreationModaliteAffectation(o)});
    for (const auto o : {OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps})
        XiModaliteService->Creer(
            TypeModaliteService{0, o, LibelleOrigineCreationModaliteService(o)});
    for (const auto o : {OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB})
        XiNatureSupport->Creer(TypeNatureSupport{0, o, LibelleOrigineCreationNatureSupport(o)});
    for (const auto o : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2, OCAPr_Pre_Documentaliste}) {
        TypeAutorisationProfesseur profil = XiAutorisationProfesseur->ProfilPredefini(o);
        profil.Libelle = LibelleOrigineCreationAutorisationProfesseur(o);
        XiAutorisationProfesseur->Creer(profil);
    }
    TypeAutorisationPersonnel personnel;
    XiAutorisationPersonnel->ValeursParDefautDe(personnel);
    personnel.OrigineCreation = OCAPe_Pre_Profil1;
    personnel.Libelle = TXiAutorisationPersonnel::LibelleProfilPredefini();
    const uint32_t profilPersonnel = XiAutorisationPersonnel->Creer(personnel);
    XiAutorisationPersonnel->AjouterProfilReserve(profilPersonnel);
    XiAutorisationPersonnel->SetNumeroProfilParDefaut(profilPersonnel);

    TypeObjetDossier objet;
    XiObjetDossier->ValeursParDefautDe(objet);
    objet.OrigineCreation = OCOD_Pre_Stage_EnvoieCourrier;
    objet.GenreCategorieDossier = CD_Stage;
    objet.Libelle = u"Envoi courrier"_s;
    objet.Couleur = 0x808000;
    XiObjetDossier->SetNumeroObjetEnvoiCourrier(XiObjetDossier->Creer(objet));

    TypeSMSTypeCP sms{};
    sms.OrigineCreation_ = OCSMST_Pre_RespAbsenceEleve;
    sms.GenreDestinataire_ = GI_Responsable;
    sms.Categorie_ = CM_Absence;
    sms.Libelle = LibelleParDefautSMSType(OCSMST_Pre_RespAbsenceEleve);
    sms.Texte = TexteParDefautSMSType(OCSMST_Pre_RespAbsenceEleve);
    sms.ProposeParDefaut = true;
    sms.ProduitsUtilisateurs = {PKV_DIZUDO, PKV_TAV};
    XiSMSType->AjouterSMSTypeReserve(XiSMSType->Creer(sms));
}

uint32_t TBaseEcoleEssai::CreerCoordonnees(const QString &AAdresse1) {
    TypeCoordonnees coordonnees;
    XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    return XiCoordonnees->Creer(coordonnees);
}

TPtr<TBaseEcoleEssai> CreerBaseEcoleEssai() {
    const TPtr<TBaseEcoleEssai> base = Creer<TBaseEcoleEssai>();
    TSetupBaseXi(*base, TPtr<IBaseTrans>(Creer<TBaseTransMemoire>(base.get()).get()));
    base->Initialiser();
    base->DeclarerValeursInterdites();
    return base;
}

void FaireEtAnnuler(TBaseXi &ABase, const std::function<void()> &AChanger) {
    const TPtr<ITransactionBase> transaction = ABase.DebuterTransaction(false);
    AChanger();
    transaction->Rollback();
}
