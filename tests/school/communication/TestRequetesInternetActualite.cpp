/*
 * Checks the queries about school news: which items reach a reader, which he has not read, what
 * kind of item each one is, who has replied and which documents are attached. An item reaches a
 * reader by a public of his own or by a public on a class or group, which is expanded into people,
 * and several tests set one path against the other. The clock stands at noon on a day of the
 * school year, and by default an item runs from the first to the last day of that year. Helpers
 * return record numbers, which the tests chain from item to publics and replies.
 */
#include "school/communication/RequetesInternetActualite.h"

#include "school/HorlogeEssai.h"
#include "school/familles/FamillesEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/stages/RelationStageMaitreDeStage.h"
#include "school/stages/Stage.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/communication/GenreReponseInternetActualite.h"
#include "school/communication/OrigineCreationInternetCategorie.h"
#include "school/enseignements/PersonnalisationEquipePedagogique.h"
#include "school/familles/Responsable.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using GI = TypeGenreInternetIndividu;
using GE = TypeGenreInternetEntite;
using GR = TypeGenreReponseInternetActualite;

// The small school of ElevesEssai (6A: Anne, David; 6B: Bruno, Chloé at the year's end,
// Friday 21 September 2018), seen on Thursday 20; Martin is 6A's principal teacher.
struct TRequetesActualitesEssai : TElevesEssai {
    TRequetesInternetActualite *Q = nullptr;
    std::unique_ptr<THorlogeEssai> Horloge;
    uint32_t Categorie = 0, Martin = 0;
    TDateTime Jour = J(2018, 9, 20);

    void SetUp() override {
        TElevesEssai::SetUp();
        Q = Base->RequetesInternetActualite;
        Horloge = std::make_unique<THorlogeEssai>(Jour + 0.5);
        Categorie =
            Base->XiInternetCategorie->Creer(TypeInternetCategorie{0, OCIC_Utilisateur, u"Club"_s});
        Martin = CreerProfesseurEssai(*Base, u"Martin"_s);
        // Martin's only tie to 6A made here is this principal teacher relation, on which the cases
        // for a teacher reached through his class rest.
        Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, Martin});
    }
    // Each content gets a rank from 1 in the order given, and an empty vector makes an item
    // without contents. AFin 0 stands for the end of the year, so the default period is Debut to
    // Fin. APubliee is independent of the dates: an item can be inside its period and still
    // unpublished.
    uint32_t Actualite(const std::vector<GR> &AContenus, TDateTime AFin = 0, bool APubliee = true) {
        TypeInternetActualite r{};
        r.GenreIndividu = GIA_Personnel; // nobody in particular
        r.NumeroCategorie = Categorie;
        r.InfoPubliee = APubliee;
        r.DateCreation = Debut;
        r.DateDePublicationDebut = Debut;
        r.DateDePublicationFin = AFin == 0 ? Fin : AFin;
        const uint32_t a = Base->XiInternetActualite->Creer(r);
        int32_t rang = 0;
        for (const GR g : AContenus)
            Base->XiInternetActualiteContenu->Creer(
                TypeInternetActualiteContenu{0, a, ++rang, g, u"Q"_s, 0});
        return a;
    }
    // AIndividus is the kind of reader meant inside the entity: the same class can be addressed
    // for its pupils in one public and for their parents in another. Returns the public's number,
    // which IndividusDePublicEntite takes.
    uint32_t PourEntite(uint32_t AActualite, GE AGenre, uint32_t AEntite, GI AIndividus) {
        return Base->XiInternetRelationActualitePublicEntite->Creer(
            TypeInternetRelationActualitePublicEntite{0, AActualite, AGenre, AEntite, AIndividus});
    }
    // AGenere marks a public generated from an entity rather than addressed to the person by name;
    // Destinataires shows that it does not count as a further recipient.
    uint32_t PourIndividu(uint32_t AActualite, GI AGenre, uint32_t AIndividu, bool ALue = false,
                          bool AGenere = false) {
        return Base->XiInternetRelationActualitePublicIndividu->Creer(
            TypeInternetRelationActualitePublicIndividu{0, AActualite, AGenre, AIndividu, ALue,
                                                        false, AGenere});
    }
    // The answer itself is left empty, since the tests turn on whether a reply exists.
    uint32_t Repondre(uint32_t AContenu, uint32_t APublic) {
        TypeInternetActualiteReponse r{};
        r.NumeroInternetActualiteContenu = AContenu;
        r.NumeroInternetRelationActualitePublicIndividu = APublic;
        return Base->XiInternetActualiteReponse->Creer(r);
    }
    // AIndice counts from 0 while the stored ranks count from 1, so index 0 is the content of rank
    // 1. It has to be below the number of contents.
    uint32_t Contenu(uint32_t AActualite, int32_t AIndice) const {
        return Base->XiInternetActualiteContenu->ContenusDActualite(AActualite)[AIndice];
    }
    // The name takes the current number of guardians, so successive calls get different ones.
    uint32_t Responsable(uint32_t AEleve, uint32_t ARang, bool AAcces) {
        const uint32_t r =
            CreerResponsableEssai(*Base, u"Parent %1"_s.arg(Base->XiResponsable->NombreArticles()));
        TypeRelationEleveResponsable l{};
        l.NumeroEleve = AEleve;
        l.NumeroResponsable = r;
        l.ResponsableLegal = ARang;
        l.AccesEspaceParents = AAcces;
        Base->XiRelationEleveResponsable->Creer(l);
        return r;
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiPersonnel->Creer(p);
    }
    uint32_t Inspecteur(const QString &ANom) {
        TypeInspecteurPedagogique i;
        Base->XiInspecteurPedagogique->ValeursParDefautDe(i);
        i.Nom = ANom;
        i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiInspecteurPedagogique->Creer(i);
    }
    // An internship master of an internship of AEleve.
    uint32_t MaitreDeStage(const QString &ANom, uint32_t AEleve) {
        // The master needs a company and gets two different identifiers, then is tied to the pupil
        // through a new internship. The master's number comes back, not the internship's.
        TypeEntreprise e;
        Base->XiEntreprise->ValeursParDefautDe(e);
        e.RaisonSociale = ANom;
        TypeMaitreDeStage m;
        Base->XiMaitreDeStage->ValeursParDefautDe(m);
        m.Nom = ANom;
        m.NumeroEntreprise = Base->XiEntreprise->Creer(e);
        m.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + u"1"_s);
        m.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + u"2"_s);
        const uint32_t maitre = Base->XiMaitreDeStage->Creer(m);
        TypeStage s;
        Base->XiStage->ValeursParDefautDe(s);
        s.NumeroEleve = AEleve;
        Base->XiRelationStageMaitreDeStage->Creer(
            TypeRelationStageMaitreDeStage{0, Base->XiStage->Creer(s), maitre, QString(), 1});
        return maitre;
    }
};
} // namespace

TEST_F(TRequetesActualitesEssai, PublicsParEntite) {
    TXiInternetRelationActualitePublicEntite &T = *Base->XiInternetRelationActualitePublicEntite;
    // a gets three publics that mix entities and reader kinds, b gets one, so each lookup below
    // has something to filter out.
    const uint32_t a = Actualite({SansAR}), b = Actualite({SansAR});
    const uint32_t pa = PourEntite(a, GE::InternetEntite_Classe, B, GI::InternetIndividu_Eleve);
    const uint32_t pa2 = PourEntite(a, GE::InternetEntite_Classe, A, GI::InternetIndividu_Parent);
    const uint32_t pg = PourEntite(a, GE::InternetEntite_Groupe, G, GI::InternetIndividu_Eleve);
    const uint32_t pb = PourEntite(b, GE::InternetEntite_Classe, A, GI::InternetIndividu_Eleve);
    EXPECT_THROW(PourEntite(a, GE::InternetEntite_Groupe, G, GI::InternetIndividu_Eleve),
                 EExceptionCreationImpossible);
    EXPECT_EQ(T.PublicsDActualite(a), (TCardinalDynArray{pa, pa2, pg}));
    // Both items address 6A, a for parents and b for pupils; the reader kind plays no part in this
    // lookup.
    EXPECT_EQ(T.PublicsDEntite(A, GE::InternetEntite_Classe), (TCardinalDynArray{pa2, pb}));
    // The numbers come in ascending order, not in order of creation. min and max spare the test
    // from assuming which class has the lower one.
    EXPECT_EQ(T.EntitesDActualite(a, GE::InternetEntite_Classe),
              (TCardinalDynArray{std::min(A, B), std::max(A, B)}));
    // Class and group numbers come back in one array, without their entity kind. 6A is missing
    // because this item addresses it for parents.
    EXPECT_EQ(T.EntitesDActualitePourGenreIndividu(a, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{std::min(B, G), std::max(B, G)}));
    EXPECT_EQ(
        T.GenresIndividusDActualite(a),
        (TypeGenresInternetIndividu{GI::InternetIndividu_Eleve, GI::InternetIndividu_Parent}));
    EXPECT_EQ(T.GenresIndividusDActualite(999), TypeGenresInternetIndividu{});
    EXPECT_THROW(PourEntite(b, GE::InternetEntite_Groupe, 999, GI::InternetIndividu_Eleve),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiInternetActualite->Supprimer(TCardinalDynArray{b}),
                 EExceptionReferencementArticleSurSuppression);

    // Expanded through the recipients query.
    EXPECT_EQ(Q->IndividusDePublicEntite(pa), (TCardinalDynArray{Bruno, Chloe}));
    EXPECT_EQ(Q->IndividusDePublicEntite(999), TCardinalDynArray{});
    // 6B gives Bruno and Chloé, the group gives all four, and a pupil found twice appears once.
    // Anne and David can only come from the group, because 6A is addressed for parents.
    EXPECT_EQ(Q->IndividusDActualiteParEntites(a, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{Anne, Bruno, Chloe, David}));
}

// Who a news item reaches through its entity publics, by kind of reader.
TEST_F(TRequetesActualitesEssai, ActualitesParEntites) {
    // Each item gets exactly one public below, so an item in a result names the path that brought
    // it there.
    const uint32_t eleves6A = Actualite({SansAR}), eleves6B = Actualite({SansAR});
    const uint32_t groupe = Actualite({SansAR}), parents6A = Actualite({SansAR});
    const uint32_t inspecteurs = Actualite({SansAR}), profs6A = Actualite({SansAR});
    const uint32_t nonPubliee = Actualite({SansAR}, 0, false);
    const uint32_t rattaches6A = Actualite({SansAR}), personnels6A = Actualite({SansAR});
    const uint32_t personnelsGroupe = Actualite({SansAR}), maitres6B = Actualite({SansAR});
    const uint32_t pourMaitres6B = Actualite({SansAR}), personnels6B = Actualite({SansAR});
    PourEntite(eleves6A, GE::InternetEntite_Classe, A, GI::InternetIndividu_Eleve);
    PourEntite(eleves6B, GE::InternetEntite_Classe, B, GI::InternetIndividu_Eleve);
    PourEntite(groupe, GE::InternetEntite_Groupe, G, GI::InternetIndividu_Eleve);
    PourEntite(parents6A, GE::InternetEntite_Classe, A, GI::InternetIndividu_Parent);
    PourEntite(inspecteurs, GE::InternetEntite_Classe, A, GI::InternetIndividu_Inspecteur);
    PourEntite(profs6A, GE::InternetEntite_Classe, A, GI::InternetIndividu_Professeur);
    PourEntite(nonPubliee, GE::InternetEntite_Classe, A, GI::InternetIndividu_Eleve);
    // This public covers 6A with its attached pupils: Anne gets it as a member and Emma as
    // attached, while the plain class public reaches Anne but not Emma.
    PourEntite(rattaches6A, GE::InternetEntite_ClasseAvecElevesRattaches, A,
               GI::InternetIndividu_Eleve);
    PourEntite(personnels6A, GE::InternetEntite_Classe, A, GI::InternetIndividu_Personnel);
    PourEntite(personnelsGroupe, GE::InternetEntite_Groupe, G, GI::InternetIndividu_Personnel);
    PourEntite(maitres6B, GE::InternetEntite_Classe, B, GI::InternetIndividu_MaitreDeStage);
    PourEntite(personnels6B, GE::InternetEntite_Classe, B, GI::InternetIndividu_Personnel);
    PourEntite(pourMaitres6B, GE::InternetEntite_Classe, B,
               GI::InternetIndividu_MaitreDeStageEleve);
    // These guardians separate two conditions, a legal rank above 0 and access, which are both
    // required: sansAcces fails on access, rang0 on rank, while legal and legal2 pass with ranks 1
    // and 2.
    const uint32_t legal = Responsable(Anne, 1, true), sansAcces = Responsable(David, 1, false);
    const uint32_t rang0 = Responsable(Anne, 0, true), legal2 = Responsable(Anne, 2, true);
    const uint32_t inspecteur = Inspecteur(u"Lefevre"_s);
    // Emma is in no class, attached to 6A.
    Base->XiRelationEleveClasseRattachement->Creer(
        TypeRelationEleveClasseRattachement{0, Emma, A, Debut, Fin});
    // Blanc is in 6A's team and linked to 6A, whose groups are his; Noir only to 6A.
    const uint32_t blanc = Personnel(u"Blanc"_s), noir = Personnel(u"Noir"_s);
    // PEP_EnPlus puts Blanc in 6A's team, which brings him personnels6A; the link to the class
    // made next brings personnelsGroupe. Noir gets the link alone, and so only the group's item.
    Base->XiEquipePedagogiquePersonnalisee->Creer(
        TypeEquipePedagogiquePersonnalisee{0, TypeGenreRessource::Personnel, blanc, A, PEP_EnPlus});
    Base->XiRelationPersonnelRessource->Creer(
        TypeRelationPersonnelRessource{0, blanc, TypeGenreRessource::Classe, A});
    Base->XiRelationPersonnelRessource->Creer(
        TypeRelationPersonnelRessource{0, noir, TypeGenreRessource::Classe, A});
    // Vert's row takes him out of 6B's team: 6B is still among his classes.
    const uint32_t vert = Personnel(u"Vert"_s);
    Base->XiEquipePedagogiquePersonnalisee->Creer(
        TypeEquipePedagogiquePersonnalisee{0, TypeGenreRessource::Personnel, vert, B, PEP_EnMoins});
    // The internship ties Roux to 6B and also makes Bruno a pupil with a master, which kind
    // MaitreDeStageEleve asks for; Chloé, in the same class, has none.
    const uint32_t roux = MaitreDeStage(u"Roux"_s, Bruno);

    // publiees false lets unpublished items in as well. eleve names the pupil on whose behalf a
    // parent or a master reads, and is 0 for other readers: legal gets parents6A for Anne and
    // nothing for Chloé. The inspector gets nothing, although one item addresses 6A's inspectors.
    const struct {
        const char *nom;
        uint32_t individu;
        GI genre;
        bool publiees;
        uint32_t eleve;
        TCardinalDynArray attendues;
    } cas[] = {
        {"élève de 6A", Anne, GI::InternetIndividu_Eleve, true, 0, {eleves6A, groupe, rattaches6A}},
        {"élève de 6A, non publiées comprises",
         Anne,
         GI::InternetIndividu_Eleve,
         false,
         0,
         {eleves6A, groupe, nonPubliee, rattaches6A}},
        {"élève rattachée à 6A", Emma, GI::InternetIndividu_Eleve, true, 0, {rattaches6A}},
        {"élève de 6B dans le groupe par B1",
         Chloe,
         GI::InternetIndividu_Eleve,
         true,
         0,
         {eleves6B, groupe}},
        {"responsable légal avec accès",
         legal,
         GI::InternetIndividu_Parent,
         true,
         Anne,
         {parents6A}},
        {"second responsable légal avec accès",
         legal2,
         GI::InternetIndividu_Parent,
         true,
         Anne,
         {parents6A}},
        {"responsable pour un autre élève", legal, GI::InternetIndividu_Parent, true, Chloe, {}},
        {"responsable sans accès", sansAcces, GI::InternetIndividu_Parent, true, David, {}},
        {"responsable de rang 0", rang0, GI::InternetIndividu_Parent, true, Anne, {}},
        {"professeur principal", Martin, GI::InternetIndividu_Professeur, true, 0, {profs6A}},
        {"inspecteur", inspecteur, GI::InternetIndividu_Inspecteur, true, 0, {}},
        {"sans responsable avec accès", David, GI::InternetIndividu_ParentEleve, true, 0, {}},
        {"personnel de l'équipe de 6A",
         blanc,
         GI::InternetIndividu_Personnel,
         true,
         0,
         {personnels6A, personnelsGroupe}},
        {"personnel lié à 6A hors équipe",
         noir,
         GI::InternetIndividu_Personnel,
         true,
         0,
         {personnelsGroupe}},
        {"personnel retiré de l'équipe de 6B",
         vert,
         GI::InternetIndividu_Personnel,
         true,
         0,
         {personnels6B}},
        {"maître de stage par un élève de 6B",
         roux,
         GI::InternetIndividu_MaitreDeStage,
         true,
         Bruno,
         {maitres6B}},
        {"maître de stage par un élève de 6A",
         roux,
         GI::InternetIndividu_MaitreDeStage,
         true,
         Anne,
         {}},
        {"élève avec maître de stage",
         Bruno,
         GI::InternetIndividu_MaitreDeStageEleve,
         true,
         0,
         {pourMaitres6B}},
        {"élève sans maître de stage", Chloe, GI::InternetIndividu_MaitreDeStageEleve, true, 0, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q->ActualitesParEntitesPourIndividu(c.individu, c.genre, c.publiees, 0, c.eleve),
                  c.attendues)
            << c.nom;
}

// A news item ending on the year's last date stays current after it; one ending a day
// earlier does not.
TEST_F(TRequetesActualitesEssai, FinDAnnee) {
    // The three items go to the same class and differ in one condition: veille ends a day early,
    // and nonPubliee has the same dates as jusquALaFin but is not published.
    const uint32_t jusquALaFin = Actualite({SansAR}, Fin), veille = Actualite({SansAR}, Fin - 1);
    const uint32_t nonPubliee = Actualite({SansAR}, Fin, false);
    for (const uint32_t a : {jusquALaFin, veille, nonPubliee})
        PourEntite(a, GE::InternetEntite_Classe, A, GI::InternetIndividu_Eleve);
    const TDateTime apres = Fin + 10;
    // A day after the year counts as its last day. For apres = Fin + 10 the end dates are thus
    // measured against Fin: an end on Fin holds, an end on Fin - 1 is past.
    EXPECT_TRUE(Q->EstPublieeEtCourante(jusquALaFin, apres));
    EXPECT_FALSE(Q->EstPublieeEtCourante(veille, apres));
    // The end day itself is still current.
    EXPECT_TRUE(Q->EstPublieeEtCourante(veille, Fin - 1));
    EXPECT_FALSE(Q->EstPublieeEtCourante(nonPubliee, Jour));
    EXPECT_FALSE(Q->EstPublieeEtCourante(jusquALaFin, Debut - 1));
    EXPECT_EQ(Q->ActualitesParEntitesPourIndividu(Anne, GI::InternetIndividu_Eleve, true, apres, 0),
              TCardinalDynArray{jusquALaFin});

    // Counted for the connected pupil after the year.
    Horloge->Regler(apres + 0.5);
    // No date is passed, so the moved clock decides; of the three items only jusquALaFin counts.
    EXPECT_EQ(Q->NombreActualitesNonLues(Anne, GIA_Eleve), 1);
}

TEST_F(TRequetesActualitesEssai, GenresDActualite) {
    // An information has exactly one content, SansAR or AvecAR; a survey has at least one, and all
    // are questions. Two informations, a mix, or no content at all are neither, so the two answers
    // are not opposites of each other.
    const struct {
        const char *nom;
        std::vector<GR> contenus;
        bool information, sansAR, avecAR, sondage;
    } cas[] = {
        {"information sans accusé", {SansAR}, true, true, false, false},
        {"information avec accusé", {AvecAR}, true, false, true, false},
        {"deux informations", {AvecAR, SansAR}, false, false, false, false},
        {"sondage", {Textuelle, ChoixUnique, ChoixMultiple}, false, false, false, true},
        {"information et question", {AvecAR, ChoixUnique}, false, false, false, false},
        {"sans contenu", {}, false, false, false, false},
    };
    for (const auto &c : cas) {
        const uint32_t a = Actualite(c.contenus);
        EXPECT_EQ(Q->EstInformation(a), c.information) << c.nom;
        EXPECT_EQ(Q->EstInformationSansAR(a), c.sansAR) << c.nom;
        EXPECT_EQ(Q->EstInformationAvecAR(a), c.avecAR) << c.nom;
        EXPECT_EQ(Q->EstSondage(a), c.sondage) << c.nom;
        EXPECT_FALSE(Q->EstSondageAnonyme(a)) << c.nom;
    }
    EXPECT_FALSE(Q->EstInformation(999));
    const uint32_t anonyme = Actualite({ChoixUnique});
    TypeInternetActualite r = *Base->XiInternetActualite->Get(anonyme);
    r.ReponseAnonyme = true;
    Base->XiInternetActualite->Modifier(anonyme, r);
    EXPECT_TRUE(Q->EstSondageAnonyme(anonyme));
}

// The unread informations and surveys of the reader's own publics, then those reaching him
// through entities only; a mixed news item is neither.
TEST_F(TRequetesActualitesEssai, NonLues) {
    // Each item stands for a reason to count or not: its kind, the read flag, mixed contents,
    // deletion, an ended period, or the path by which it arrives. perimee ends on Jour - 1, the
    // day before the clock.
    const uint32_t info = Actualite({AvecAR}), sondage = Actualite({ChoixUnique});
    const uint32_t lue = Actualite({SansAR}), mixte = Actualite({AvecAR, ChoixUnique});
    const uint32_t supprimee = Actualite({SansAR}), perimee = Actualite({SansAR}, Jour - 1);
    const uint32_t parClasse = Actualite({SansAR}), lesDeux = Actualite({SansAR});
    for (const uint32_t a : {info, sondage, mixte, perimee, lesDeux})
        PourIndividu(a, GI::InternetIndividu_Eleve, Anne);
    PourIndividu(lue, GI::InternetIndividu_Eleve, Anne, true);
    const uint32_t p = PourIndividu(supprimee, GI::InternetIndividu_Eleve, Anne);
    TypeInternetRelationActualitePublicIndividu r =
        *Base->XiInternetRelationActualitePublicIndividu->Get(p);
    r.ActualiteSupprimee = true;
    Base->XiInternetRelationActualitePublicIndividu->Modifier(p, r);
    PourEntite(parClasse, GE::InternetEntite_Classe, A, GI::InternetIndividu_Eleve);
    PourEntite(lesDeux, GE::InternetEntite_Classe, A, GI::InternetIndividu_Eleve);

    // Items come in the order their publics were made: lue was created before mixte, but its
    // public came after the loop, so it is last. perimee and supprimee drop out, perimee because
    // date 0 is taken as the clock's day. parClasse is missing, as only her own publics are read
    // here.
    EXPECT_EQ(Q->ActualitesPublieesDIndividu(Anne, GI::InternetIndividu_Eleve, 0),
              (TypeListeCardinal{info, sondage, mixte, lesDeux, lue}));
    // lue is already read and mixte is neither an information nor a survey, so both are absent
    // from the two unread lists.
    EXPECT_EQ(Q->InformationsNonLuesDIndividu(Anne, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{info, lesDeux}));
    EXPECT_EQ(Q->SondagesNonLusDIndividu(Anne, GI::InternetIndividu_Eleve),
              TCardinalDynArray{sondage});
    // info, lesDeux, sondage, then parClasse (lesDeux is one of her own publics).
    EXPECT_EQ(Q->NombreActualitesNonLues(Anne, GIA_Eleve), 4);
    // For these two author kinds the count is 0, although the same number gives 4 for GIA_Eleve.
    EXPECT_EQ(Q->NombreActualitesNonLues(Anne, GIA_Utilisateur), 0);
    EXPECT_EQ(Q->NombreActualitesNonLues(Anne, GIA_ProfesseurHistorique), 0);
}

// Each reader has one unread information of his own and one news item for his kind in a class:
// the entity-reached one counts for every kind but parents and internship masters.
TEST_F(TRequetesActualitesEssai, NonLuesParGenreDeLecteur) {
    // Joining the team through PEP_EnPlus is what lets an item for the staff of AClasse reach this
    // person.
    const auto dansLEquipe = [&](const QString &ANom, uint32_t AClasse) {
        const uint32_t p = Personnel(ANom);
        Base->XiEquipePedagogiquePersonnalisee->Creer(TypeEquipePedagogiquePersonnalisee{
            0, TypeGenreRessource::Personnel, p, AClasse, PEP_EnPlus});
        return p;
    };
    // The people are created while the table is filled, before the loop adds items, and items stay
    // from one round to the next. Gris reads as kind Personnel like Blanc, so he sits in 6B: in 6A
    // he would also receive the class item made for Blanc and count 3 instead of 2. The
    // inspector's total of 1 is his own item, as a class public does not reach him.
    const struct {
        const char *nom;
        uint32_t individu;
        TypeGenreIndividuAuteur auteur;
        GI genre;
        uint32_t classe;
        int32_t attendu;
    } cas[] = {
        {"professeur", Martin, GIA_Professeur, GI::InternetIndividu_Professeur, A, 2},
        {"personnel", dansLEquipe(u"Blanc"_s, A), GIA_Personnel, GI::InternetIndividu_Personnel, A,
         2},
        {"administratif", dansLEquipe(u"Gris"_s, B), GIA_Administratif,
         GI::InternetIndividu_Personnel, B, 2},
        {"élève", Anne, GIA_Eleve, GI::InternetIndividu_Eleve, A, 2},
        {"inspecteur", Inspecteur(u"Lefevre"_s), GIA_Inspecteur, GI::InternetIndividu_Inspecteur, A,
         1},
        {"responsable légal", Responsable(Anne, 1, true), GIA_Responsable,
         GI::InternetIndividu_Parent, A, 1},
        {"maître de stage", MaitreDeStage(u"Roux"_s, Anne), GIA_MaitreDeStage,
         GI::InternetIndividu_MaitreDeStage, A, 1},
    };
    for (const auto &c : cas) {
        PourIndividu(Actualite({SansAR}), c.genre, c.individu);
        PourEntite(Actualite({SansAR}), GE::InternetEntite_Classe, c.classe, c.genre);
        EXPECT_EQ(Q->NombreActualitesNonLues(c.individu, c.auteur), c.attendu) << c.nom;
    }
}

TEST_F(TRequetesActualitesEssai, Destinataires) {
    const uint32_t un = Actualite({SansAR}), deux = Actualite({SansAR});
    const uint32_t genere = Actualite({SansAR}), entite = Actualite({SansAR});
    const uint32_t prof = CreerProfesseurEssai(*Base, u"Petit"_s);
    PourIndividu(un, GI::InternetIndividu_Eleve, Anne);
    PourIndividu(deux, GI::InternetIndividu_Eleve, Anne);
    PourIndividu(deux, GI::InternetIndividu_Professeur, prof);
    PourIndividu(genere, GI::InternetIndividu_Eleve, Anne);
    PourIndividu(genere, GI::InternetIndividu_Eleve, David, false, true);
    PourEntite(entite, GE::InternetEntite_Classe, A, GI::InternetIndividu_Professeur);
    // Named publics are counted: un has one, deux has two, and genere has one because David's is
    // generated. A single entity public is enough for true: entite reaches only Martin, as the
    // check further down shows, and still answers true.
    EXPECT_FALSE(Q->APlusieursDestinataires(un));
    EXPECT_TRUE(Q->APlusieursDestinataires(deux));
    EXPECT_FALSE(Q->APlusieursDestinataires(genere));
    EXPECT_TRUE(Q->APlusieursDestinataires(entite));
    EXPECT_FALSE(Q->APlusieursDestinataires(999));

    // The sets are added to, not replaced: prof is put in beforehand, the entity public brings
    // Martin, and both remain.
    TypeEnsembleCardinal profs{prof}, personnels;
    Q->ProfesseursEtPersonnelsDestinataires(entite, profs, personnels);
    EXPECT_EQ(profs, (TypeEnsembleCardinal{Martin, prof}));
    EXPECT_EQ(personnels.Count(), 0);
    // Now prof has a public of his own. The set is cleared before the call, so his presence comes
    // from that public and not from the earlier content.
    PourIndividu(entite, GI::InternetIndividu_Professeur, prof);
    profs.Clear();
    Q->ProfesseursEtPersonnelsDestinataires(entite, profs, personnels);
    EXPECT_EQ(profs, (TypeEnsembleCardinal{Martin, prof}));
    // Not current today: the sets stay as they are.
    const uint32_t perimee = Actualite({SansAR}, Jour - 1);
    PourEntite(perimee, GE::InternetEntite_Classe, A, GI::InternetIndividu_Professeur);
    profs.Clear();
    Q->ProfesseursEtPersonnelsDestinataires(perimee, profs, personnels);
    EXPECT_EQ(profs.Count(), 0);
}

TEST_F(TRequetesActualitesEssai, Reponses) {
    const uint32_t sondage = Actualite({ChoixUnique, Textuelle});
    const uint32_t info = Actualite({SansAR}), accuse = Actualite({AvecAR});
    const uint32_t pa = PourIndividu(sondage, GI::InternetIndividu_Eleve, Anne);
    const uint32_t pd = PourIndividu(sondage, GI::InternetIndividu_Eleve, David);
    const uint32_t pm = PourIndividu(sondage, GI::InternetIndividu_Professeur, Martin);
    PourIndividu(info, GI::InternetIndividu_Eleve, Anne);
    const uint32_t pAccuse = PourIndividu(accuse, GI::InternetIndividu_Eleve, Anne);
    const uint32_t q1 = Contenu(sondage, 0), q2 = Contenu(sondage, 1);
    EXPECT_FALSE(Q->ADesReponses(sondage));
    // Anne answers both contents, David only the first and Martin only the second, so that
    // complete, partial and missing replies can be told apart.
    const uint32_t ra1 = Repondre(q1, pa);
    Repondre(q2, pa);
    Repondre(q1, pd);
    Repondre(q2, pm);

    EXPECT_TRUE(Q->ADesReponses(sondage));
    EXPECT_FALSE(Q->ADesReponses(info));
    EXPECT_FALSE(Q->ADesReponses(accuse));
    EXPECT_FALSE(Q->ADesReponses(999));
    EXPECT_EQ(Q->ReponseDIndividu(q1, GI::InternetIndividu_Eleve, Anne), ra1);
    // 0 covers two cases: David has a public but did not answer q2, and Chloé has no public yet.
    EXPECT_EQ(Q->ReponseDIndividu(q2, GI::InternetIndividu_Eleve, David), 0u);
    EXPECT_EQ(Q->ReponseDIndividu(q1, GI::InternetIndividu_Eleve, Chloe), 0u);

    // An item is answered when each content that expects a reply has one from this reader. David
    // gave one of two, so false. SansAR expects none, so info is true even for Chloé, who has no
    // public on it, and so is an item without contents.
    const struct {
        uint32_t actualite;
        GI genre;
        uint32_t individu;
        bool repondue;
    } repondues[] = {{sondage, GI::InternetIndividu_Eleve, Anne, true},
                     {sondage, GI::InternetIndividu_Eleve, David, false},
                     {sondage, GI::InternetIndividu_Eleve, Chloe, false},
                     {info, GI::InternetIndividu_Eleve, Chloe, true},
                     {accuse, GI::InternetIndividu_Eleve, Anne, false},
                     {Actualite({}), GI::InternetIndividu_Eleve, Anne, true}};
    for (const auto &c : repondues)
        EXPECT_EQ(Q->EstRepondueParIndividu(c.actualite, c.genre, c.individu), c.repondue)
            << c.actualite << ' ' << c.individu;

    // One reply is enough to be listed here: David counts with one of two, although
    // EstRepondueParIndividu gives false for him. The reader kind filters, so Martin appears only
    // among the teachers.
    EXPECT_EQ(Q->RepondantsDActualite(sondage, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{Anne, David}));
    EXPECT_EQ(Q->RepondantsDActualite(sondage, GI::InternetIndividu_Professeur),
              TCardinalDynArray{Martin});
    // Chloé's public is created only now, as the checks above need her without one.
    const uint32_t pc = PourIndividu(sondage, GI::InternetIndividu_Eleve, Chloe);
    // Only publics without a single reply are listed, so those of David and Martin, half answered,
    // are not.
    EXPECT_EQ(Q->PublicsSansReponse(sondage), TypeListeCardinal{pc});
    EXPECT_EQ(Q->PublicsSansReponse(accuse), TypeListeCardinal{pAccuse});
}

TEST_F(TRequetesActualitesEssai, DocumentsJoints) {
    const auto document = [&](const QString &ALibelle) {
        TypeDocJointEtablissement r{};
        r.GenreProprietaire = GIA_Personnel; // nobody in particular
        r.LienExterne.LibellePublie = ALibelle;
        return Base->XiDocJointEtablissement->Creer(r);
    };
    const auto joindre = [&](uint32_t ADocument, uint32_t AContenu) {
        Base->XiInternetRelationActualiteDocJointEtablissement->Creer(
            TypeInternetRelationActualiteDocJointEtablissement{0, ADocument, AContenu});
    };
    const uint32_t a = Actualite({ChoixUnique, Textuelle});
    const uint32_t plan = document(u"Plan"_s), menu = document(u"Menu"_s);
    joindre(menu, Contenu(a, 0));
    joindre(plan, Contenu(a, 0));
    joindre(plan, Contenu(a, 1));
    // Contents come in rank order, then relations in the order made: menu precedes plan although
    // plan was created first. plan is attached to both contents and is not merged, so its label
    // repeats as well.
    EXPECT_EQ(Q->DocumentsJointsDActualite(a), (TCardinalDynArray{menu, plan, plan}));
    EXPECT_EQ(Q->LibellesDocumentsJointsDActualite(a), u"Menu,\rPlan,\rPlan"_s);
    EXPECT_EQ(Q->LibellesDocumentsJointsDActualite(999), QString());

    // By the news item's creation day, bounds included.
    TypeInternetActualite r = *Base->XiInternetActualite->Get(a);
    // This is 23:00 on Jour. Only the day is compared, so a period ending on Jour still includes
    // it.
    r.DateCreation = Jour + 23.0 / 24;
    Base->XiInternetActualite->Modifier(a, r);
    EXPECT_TRUE(Q->DocumentJointAActualiteDePeriode(plan, Jour - 3, Jour));
    EXPECT_TRUE(Q->DocumentJointAActualiteDePeriode(menu, Jour, Jour + 3));
    EXPECT_FALSE(Q->DocumentJointAActualiteDePeriode(plan, Jour + 1, Jour + 3));
    EXPECT_FALSE(Q->DocumentJointAActualiteDePeriode(document(u"Seul"_s), Jour - 3, Jour + 3));
}

// Every label after the first takes the separator, an empty first one included; the whole
// loses the blanks and control characters at both ends only.
TEST_F(TRequetesActualitesEssai, LibellesDesDocumentsJoints) {
    // Labels map to documents, so a repeated label reuses the same document, even within one case.
    std::map<QString, uint32_t> documents;
    const auto document = [&](const QString &ALibelle) {
        // operator[] inserts 0 for a new label, which marks its document as not yet created. The
        // insertion also raises size() before it serves as the address: the first document gets
        // "1", the second "2".
        uint32_t &n = documents[ALibelle];
        if (!n) {
            TypeDocJointEtablissement r{};
            r.GenreProprietaire = GIA_Personnel; // nobody in particular
            r.LienExterne.LibellePublie = ALibelle;
            // An address of its own, so that no two documents share a key.
            r.LienExterne.AdressePhysique = QString::number(documents.size());
            n = Base->XiDocJointEtablissement->Creer(r);
        }
        return n;
    };
    // From the second label on, ",\r" goes in even if the text so far is empty: "" and "B" give
    // ",\rB", where the event labels give "B". A comma is no blank and survives at the start,
    // while for "" and "" only the \r of ",\r" is cut. U+007F and U+0085 are control characters at
    // the two ends; QString::trimmed alone would leave U+007F in place.
    const struct {
        std::vector<const char16_t *> libelles;
        QString attendu;
    } cas[] = {
        {{u"", u"B"}, u",\rB"_s},
        {{u"", u"", u"B"}, u",\r,\rB"_s},
        {{u"", u""}, u","_s},
        {{u"A", u""}, u"A,"_s},
        {{u"A", u"", u"C"}, u"A,\r,\rC"_s},
        {{u" A ", u"B\t"}, u"A ,\rB"_s},
        {{u"\u007fA", u"B\u0085"}, u"A,\rB"_s},
        {{u"Seul"}, u"Seul"_s},
        {{}, QString()},
    };
    for (const auto &c : cas) {
        // Each label gets a content of its own, for two reasons: the contents fix the order of the
        // labels, and a document can be attached only once to the same content, which a repeated
        // label would break. No labels means no contents and an empty text.
        const uint32_t a = Actualite(std::vector<GR>(c.libelles.size(), Textuelle));
        for (size_t i = 0; i < c.libelles.size(); ++i)
            Base->XiInternetRelationActualiteDocJointEtablissement->Creer(
                TypeInternetRelationActualiteDocJointEtablissement{
                    0, document(QString::fromUtf16(c.libelles[i])), Contenu(a, int32_t(i))});
        EXPECT_EQ(Q->LibellesDocumentsJointsDActualite(a), c.attendu) << c.libelles.size();
    }
}
