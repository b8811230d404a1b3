#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/transactions/BaseTransMemoire.h"

#include <QUuid>

using namespace Qt::StringLiterals;

TBaseEcoleEssai::TBaseEcoleEssai(const TServicesBaseEssai &AServices)
    : TBaseViVur(0, TPtr<IInformationApplication>(AServices.Information.get()),
                 TPtr<IGestionBaseUtilisateurs>(AServices.GestionBaseUtilisateurs.get()),
                 AServices.OutilDuree, TPtr<INotificationChgtTav>(), AServices.FichierVacances),
      Information(AServices.Information) {}

void TBaseEcoleEssai::CreerParametres() {
    TBaseViVur::CreerParametres();
    // Only these two blocks get new-base values, as the hand-made base gave them: the
    // others keep their constructed values, so that every test keeps its meaning.
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays(Information->FPays);
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 10;
    n.DureeSequence = 1.0 / 24;
    n.NbJoursOuvresParcycle = 5;
    ParametresGrille->InitialiserNouvelleBase(n);
    ParametresPrevisionnel->InitialiserNouvelleBase();
}

void TBaseEcoleEssai::CreerRequetes() {
    TBaseViVur::CreerRequetes();
    // Until the base's list of query objects has them.
    RequetesSalle = AjouterRequetes(Creer<TRequetesSalle>(*XiSalle, *XiRelationSalles));
    RequetesDatesCycles = AjouterRequetes(Creer<TRequetesDatesCycles>(
        *XiJourDeCycle, *XiDateDeJourCycle, *XiJourFerie, *ParametresGrille, *ParametresAnnee));
    RequetesDomaines = AjouterRequetes(Creer<TRequetesDomaines>(
        *XiCalendrier, *XiPeriodeCalendrier, *XiRelationAlternancePeriodeCalendrierCalendrier,
        *XiJourFerie, *ParametresAnnee, *ParametresGrille, *ParametresConfiguration,
        *RequetesDatesCycles));
    RequetesPlaces = AjouterRequetes(Creer<TRequetesPlaces>(
        *XiJourFerie, *XiLibelleHoraire, *XiJourDeCycle, *ParametresGrille, *ParametresAnnee,
        *ParametresConfiguration, *RequetesDatesCycles, *RequetesDomaines));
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
    XiRelationAlternancePeriodeCalendrierCalendrier->ValeursParDefautDe(relation);
    relation.OrigineCreation = OCRAPCC_Vide;
    XiRelationAlternancePeriodeCalendrierCalendrier->SetNumeroRelationPredefinie(
        XiRelationAlternancePeriodeCalendrierCalendrier->Creer(relation));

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

    TypeGroupe groupe;
    XiGroupe->ValeursParDefautDe(groupe);
    groupe.OrigineCreation = OCGr_Vide;
    XiGroupe->SetNumeroGroupeVide(XiGroupe->Creer(groupe));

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

    TypeProfesseur vide = NouveauProfesseur(QString(), QString());
    vide.OrigineCreation = OCPr_Vide;
    XiProfesseur->SetNumeroProfesseurVide(XiProfesseur->Creer(vide));
    TypeProfesseur nonDesigne =
        NouveauProfesseur(TXiProfesseur::NomProfesseurNonDesigne(), QString());
    nonDesigne.OrigineCreation = OCPr_Pre_NonDesigne;
    nonDesigne.NombreDOccurences = TXiProfesseur::NombreDOccurencesNonDesigne;
    XiProfesseur->SetNumeroProfesseurNonDesigne(XiProfesseur->Creer(nonDesigne));
}

uint32_t TBaseEcoleEssai::CreerCoordonnees(const QString &AAdresse1) {
    TypeCoordonnees coordonnees;
    XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    return XiCoordonnees->Creer(coordonnees);
}

TypeProfesseur TBaseEcoleEssai::NouveauProfesseur(const QString &ANom, const QString &APrenom) {
    const auto login = [this](TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant r{};
        r.GenreAuthentifiant = AGenre;
        r.Login = TypeLoginChiffre::Create(QUuid::createUuid().toString());
        r.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        return XiAuthentifiant->Creer(r);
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

TPtr<TBaseEcoleEssai> CreerBaseEcoleEssai(TypePaysDistribution APays) {
    TServicesBaseEssai services;
    services.Information->FPays = APays;
    const TPtr<TBaseEcoleEssai> base = Creer<TBaseEcoleEssai>(services);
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
