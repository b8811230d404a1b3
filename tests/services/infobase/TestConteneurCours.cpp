/*
 * Checks the course container: its resources and their written order, its defaults, its child
 * courses, and its passage through a school base in both directions. Most tests read a short list
 * of elements into a correspondence, fetch a course by container id, then look at its fields or at
 * the text written from it. Some change the public fields directly, and then have to keep the
 * resource list and the marker of its first element consistent themselves. One fixture fills a
 * school base and reads courses out of it; another builds a new base from a document and compares
 * the two.
 */
#include "services/infobase/ConteneurCours.h"

#include "services/infobase/CoursInfoBaseEssai.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurGroupe.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/ConteneurPartieDivision.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/support/BaseServieEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Groupe.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The reference is not const, so a test can alter a container in place and write or compare it
// again.
TConteneurCours &CoursLu(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return ConteneurCoursEssai(ACorrespondance, AId);
}

std::unique_ptr<TCorrespondanceBaseXML> LuCours(TInfoBaseXML &AInfos, const QString &AElements) {
    auto c = CorrespondanceCours(AInfos);
    LireElementsEssai(*c, AElements);
    return c;
}

// Put in front of the course elements so that their references resolve. The ids equal the ranks
// here, so references to these resources keep their value when they are renumbered.
const QString RessourcesCours = u"<Professeur id=\"1\"/><Salle id=\"1\"/>"
                                u"<Classe id=\"1\" nom=\"6A\"/><Classe id=\"2\" nom=\"6B\"/>"_s;

} // namespace

// The resource on every week goes first whatever its rank; defaults stay out, and what
// depends on other attributes (course domain, second weighting, week count) is left out
// when it follows from them.
TEST(ConteneurCours, EcritureOrdreEtOmissions) {
    TInfoBaseXML infos;
    auto c = LuCours(infos, RessourcesCours);
    // Makes an empty course container directly, without going through XML, and returns its id.
    const uint32_t id = c->CreerRessource(u"Cours"_s);
    TConteneurCours &k = CoursLu(*c, id);
    const TypeDomaine dix = TypeDomaine::FromArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The class comes first but covers ten weeks only. The teacher, added second on the full
    // domain, becomes the first element; the room is on every week too but does not replace it.
    k.AjouterRessource(u"Classe"_s, 1, dix, 0, 0, 0, 0, 0);
    k.AjouterRessource(u"Professeur"_s, 1, DomainePlein, 0, 0, 0, 0, 0);
    // The 2 is the weighting of the room and comes out as its ponderation attribute.
    k.AjouterRessource(u"Salle"_s, 1, DomainePlein, 0, 2, 0, 0, 0);
    k.FDuree = 2;
    k.FPeriode = u"AB"_s;
    // Each of these values is a default or follows from another one: the course domain equals the
    // domain, 62 is the count that goes with the full domain, and the second weighting equals the
    // first. The text below therefore carries just the duration and the first weighting.
    k.FDomaine = DomainePlein;
    k.FDomaineCours = DomainePlein;
    k.FNombreSemaines = 62;
    k.FPonderation = 4;
    k.FPonderationT2 = 4;
    // FPremierElement is an index counted from 0 in FTabRess, in the order of adding.
    EXPECT_EQ(k.FPremierElement, 1);
    QString ecrit = EcritCorrespondanceEssai(*c);
    // The teacher moves to the front and the others keep their relative order. The class alone has
    // a domain attribute, since the other two are on every week.
    EXPECT_TRUE(ecrit.contains(u"<Cours id=\"1\" matiere=\"0\" duree=\"2\" ponderation=\"4\">"
                               u"<Professeur ref=\"1\"/><Classe ref=\"1\" domaine=\"[1..10]\"/>"
                               u"<Salle ref=\"1\" ponderation=\"2\"/></Cours>"_s))
        << ecrit.toStdString();

    // Read back: teacher first, and the course domain, weeks and count written from a base.
    TInfoBaseXML autres;
    // Everything before the course is dropped and replaced by RessourcesCours; the last 10
    // characters are the closing tag of the root, which would not match anything once its opening
    // tag is gone.
    auto relu =
        LuCours(autres, RessourcesCours + ecrit.mid(ecrit.indexOf(u"<Cours"_s)).chopped(10));
    const TConteneurCours &r = CoursLu(*relu, 1);
    ASSERT_EQ(r.FTabRess.size(), 3);
    EXPECT_EQ(r.FTabRess[0].Genre, u"Professeur"_s);
    EXPECT_TRUE(r.FHasPremierElement);
    // The written order became the order of the list, so the teacher that was at index 1 is now at
    // 0.
    EXPECT_EQ(r.FPremierElement, 0);
    EXPECT_EQ(r.FTabRess[1].Domaine, dix);
    EXPECT_EQ(r.FPeriode, u"AB"_s);
    EXPECT_EQ(r.FChoixSemaine, QString());

    // The course domain no longer equals the full domain, so it has to be written, even though it
    // is empty.
    k.FDomaineCours = TypeDomaine();
    // Zero weeks is what an empty course domain amounts to, so the count is still left out
    // although the domain itself is full.
    k.FNombreSemaines = 0;
    k.FPeriode = u"Q"_s;
    k.FChoixSemaine = u"S2"_s;
    // Removes the teacher, which leaves the class at index 0 and the room at 1. The room then
    // loses its full domain, so no resource is on every week.
    k.FTabRess.removeAt(1);
    k.FTabRess[1].Domaine = TypeDomaine::FromArray({1});
    // Editing the list directly does not update the marker. FPremierElement is still 1, which is
    // now the room, and would put it in front if the flag stayed set.
    k.FHasPremierElement = false;
    k.AjouterRessource(u"Classe"_s, 2, dix, 0, 0, 0, 0, 0);
    ecrit = EcritCorrespondanceEssai(*c);
    EXPECT_TRUE(ecrit.contains(u"domainecours=\"[]\""_s)) << ecrit.toStdString();
    EXPECT_FALSE(ecrit.contains(u"nombresemaines"_s));
    EXPECT_TRUE(ecrit.contains(u"semaines=\"Q\" choixsemaines=\"S2\"><Classe ref=\"1\" "
                               u"domaine=\"[1..10]\"/><Salle ref=\"1\" domaine=\"[1]\" "
                               u"ponderation=\"2\"/><Classe ref=\"2\""_s))
        << "without a resource on every week, the order of the resources\n"
        << ecrit.toStdString();
}

TEST(ConteneurCours, IndiceRessourceOrdonnee) {
    TInfoBaseXML infos;
    // No class is declared, yet the resources below name class 1: AjouterRessource does not need
    // the container to exist.
    auto c = LuCours(infos, QString());
    TConteneurCours &k = CoursLu(*c, c->CreerRessource(u"Cours"_s));
    const TypeDomaine partiel = TypeDomaine::FromArray({1});
    for (int i = 0; i < 4; ++i) k.AjouterRessource(u"Classe"_s, 1, partiel, 0, 0, 0, 0, 0);
    // Ranks count from 1 and indices from 0. Without a first element the index is the rank less
    // one.
    EXPECT_EQ(k.IndiceRessourceOrdonnee(1), 0);
    EXPECT_EQ(k.IndiceRessourceOrdonnee(4), 3);
    // The domain is changed behind the container's back, so the flag and the index are set by hand
    // to match.
    k.FTabRess[2].Domaine = DomainePlein;
    k.FHasPremierElement = true;
    k.FPremierElement = 2;
    // With the first element at index 2, rank 1 gives 2. Ranks 2 and 3 give 0 and 1, shifted by
    // one more because the first element has already been served, and rank 4 is past it and gives
    // 3 again.
    const qsizetype attendu[] = {2, 0, 1, 3};
    for (qsizetype rang = 1; rang <= 4; ++rang)
        EXPECT_EQ(k.IndiceRessourceOrdonnee(rang), attendu[rang - 1]) << rang;
}

// A hand-made document: absent attributes read as their defaults, values of types the
// document does not carry as 0, other children left to their readers.
TEST(ConteneurCours, LectureDocumentFaitMain) {
    TInfoBaseXML infos;
    // Course 7 becomes container 1 and its child, course 8, container 2. The children mix
    // resources with elements that are none, and several attributes refer to things the document
    // does not declare.
    auto c = LuCours(infos, RessourcesCours +
                                u"<Cours id=\"7\" matiere=\"0\" duree=\"3\" domaine=\"[1..4]\" "
                                u"ponderation=\"3\" site=\"2\" placement=\"ver\" "
                                u"variabilite=\"mobile\" memo=\"m\">"
                                u"<Classe ref=\"2\" domaine=\"[1..2]\" matiere=\"9\"/>"
                                u"<Eleve ref=\"1\"/><Matiere ref=\"1\"/><TD ref=\"4\"/>"
                                u"<Diagnostic/><Professeur ref=\"1\" alternance=\"2\"/>"
                                u"<Cours id=\"8\" matiere=\"0\" duree=\"1\" place=\"2\" "
                                u"placement=\"quoi\" semaines=\"A\"/></Cours>"_s);
    const TConteneurCours &k = CoursLu(*c, 1);
    EXPECT_EQ(k.FDuree, 3u);
    EXPECT_EQ(k.FDomaine, TypeDomaine::FromArray({1, 2, 3, 4}));
    EXPECT_EQ(k.FDomaineCours, k.FDomaine) << "course domain defaults to the domain";
    // Counted from the domain, weeks 1 to 4, as the attribute is absent.
    EXPECT_EQ(k.FNombreSemaines, 4u);
    EXPECT_EQ(k.FPonderation, 3u);
    EXPECT_EQ(k.FPonderationT2, 0u) << "weightings are no type of the document";
    // The attribute says 2, but the document holds no site for it to refer to.
    EXPECT_EQ(k.FSite, 0u);
    EXPECT_EQ(k.FPeriode, u"AB"_s);
    EXPECT_EQ(k.FTypePlacement, Abs_Verouille);
    EXPECT_EQ(k.FTypeVariabilite, Abs_Mobile);
    EXPECT_EQ(k.FMemo, u"m"_s);
    // Diagnostic and the nested course do not enter the list either, which leaves Classe, TD and
    // Professeur in document order.
    ASSERT_EQ(k.FTabRess.size(), 3) << "Eleve and Matiere are no resources, TD is";
    EXPECT_EQ(k.FTabRess[0].Genre, u"Classe"_s);
    EXPECT_EQ(k.FTabRess[0].Numero, 2u);
    EXPECT_EQ(k.FTabRess[0].Matiere, 0u) << "a subject the document lacks";
    EXPECT_EQ(k.FTabRess[1].Genre, u"TD"_s);
    // A resource whose reference does not resolve stays in the list with number 0.
    EXPECT_EQ(k.FTabRess[1].Numero, 0u);
    EXPECT_EQ(k.FTabRess[2].Alternance, 0u);
    // The class is limited to two weeks, so the first resource without a domain attribute is
    // taken, at index 1, before the teacher at 2.
    EXPECT_EQ(k.FPremierElement, 1);
    const TConteneurCours &fils = CoursLu(*c, 2);
    EXPECT_EQ(fils.FPlace, 2);
    EXPECT_EQ(fils.FPeriode, u"A"_s);
    // An unknown placement word falls back to not placed, whereas an unknown week choice gets the
    // course refused in ElementsRefuses.
    EXPECT_EQ(fils.FTypePlacement, Abs_NonPlace);
    EXPECT_TRUE(fils.FTabRess.isEmpty()) << "a child course may have no resource";

    const QString ecrit = EcritCorrespondanceEssai(*c);
    // The child is written as the last thing in its father, without a placement attribute since
    // the unknown word was read as the default.
    EXPECT_TRUE(ecrit.contains(u"<Cours id=\"2\" matiere=\"0\" duree=\"1\" place=\"2\" "
                               u"semaines=\"A\"/></Cours>"_s))
        << "the child inside its father\n"
        << ecrit.toStdString();
}

TEST(ConteneurCours, ElementsRefuses) {
    struct Cas {
        const char *Nom;
        QString Elements;
        QString Texte;
    };
    // Eleve does not count as a resource, so the first course has none; the line break inside it
    // shows that the message gives the line where the course starts. A child course may lack
    // resources, as LectureDocumentFaitMain shows, so the grandchild case is refused for its
    // depth.
    const Cas cas[] = {
        {"sans ressource",
         u"<Cours id=\"1\" matiere=\"0\" duree=\"1\">\n<Eleve ref=\"1\"/></Cours>"_s,
         u"élément Cours ligne 1 : Cours sans ressource"_s},
        {"choix de semaine inconnu",
         u"<Cours id=\"1\" choixsemaines=\"S3\"><Classe ref=\"1\"/></Cours>"_s,
         u"attribut choixsemaines « S3 »"_s},
        {"ressource sans ref", u"<Cours id=\"1\"><Classe/></Cours>"_s, u"élément Classe"_s},
        {"petit-fils",
         u"<Cours id=\"1\"><Classe ref=\"1\"/><Cours id=\"2\"><Cours id=\"3\"/></Cours></Cours>"_s,
         u"un cours fils ne peut avoir de cours fils"_s},
        {"durée non numérique", u"<Cours id=\"1\" duree=\"x\"><Classe ref=\"1\"/></Cours>"_s,
         u"attribut duree"_s},
    };
    for (const Cas &c : cas) {
        TInfoBaseXML infos;
        try {
            // With the usual resources declared in front, the reference to class 1 resolves and
            // cannot be what causes the refusal.
            LuCours(infos, RessourcesCours + c.Elements);
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Texte))
                << c.Nom << ": " << e.Message().toStdString();
        }
    }
}

// Only the listed fields differ, in their order; the memo is not compared, nor resources
// when this course has none.
TEST(ConteneurCours, Comparaison) {
    // The places are duration, domain, memo and calendar, in that order.
    const QString cours = u"<Cours id=\"1\" matiere=\"0\" duree=\"%1\" domaine=\"%2\" memo=\"%3\" "
                          u"calendrier=\"%4\"><Classe ref=\"1\"/></Cours>"_s;
    TInfoBaseXML infos;
    auto propre = LuCours(infos, RessourcesCours);
    // This course is given no resource while the documents have a class, and that must leave no
    // error line.
    TConteneurCours &k = CoursLu(*propre, propre->CreerRessource(u"Cours"_s));
    k.FDuree = 2;
    k.FDomaine = TypeDomaine::FromArray({1, 2, 3, 4, 5});
    k.FMemo = u"a"_s;
    // Duration and domain agree, the memo does not: b against a.
    auto meme = LuCours(infos, RessourcesCours + cours.arg(u"2"_s, u"[1..5]"_s, u"b"_s, u"0"_s));
    EXPECT_TRUE(k.CompareInfo(CoursLu(*meme, 1)));
    EXPECT_TRUE(propre->Erreurs().isEmpty());

    auto autre = LuCours(infos, RessourcesCours + cours.arg(u"3"_s, u"[1..6]"_s, u"a"_s, u"2"_s));
    EXPECT_TRUE(k.CompareInfo(CoursLu(*autre, 1)));
    QStringList lignes;
    for (const TypeErreurAbs &e : propre->Erreurs()) lignes.append(e.Erreur);
    // Duration, domain and calendar, with the document's value before the course's own. In the
    // documents the course domain and the week count follow from the domain, so they changed
    // between the two readings as well, yet they get no line.
    EXPECT_EQ(lignes,
              (QStringList{u"Erreur Duree : 3 <> 2"_s, u"Erreur Domaine : [1..6] <> [1..5]"_s,
                           u"Erreur NumeroCalendrier : 2 <> 0"_s}))
        << lignes.join(u" / "_s).toStdString();

    // The false result is kept for a container of another class; differing values, as above, still
    // return true.
    EXPECT_FALSE(k.CompareInfo(*propre->GetConteneur(u"Classe"_s, 1)));
    EXPECT_EQ(propre->Erreurs().size(), 3) << "no line for a container of another class";
}

namespace {

// A school with a subject, two classes, a teacher who is a member of a group, a room of two
// occurrences, and a course of week A on all of them with a child course of week A.
struct TCoursDUneBase : ::testing::Test {
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    // Numbers in the source base, 0 until SetUp has created the records. They are not container
    // ids.
    uint32_t Pere = 0, Fils = 0, Professeur = 0, Groupe = 0, Classe = 0, Salle = 0;

    // Links one resource to a course, on every week unless a domain is given.
    uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                      TypeDomaine ADomaine = DomainePlein) {
        TypeRelationCoursRessource r = Source->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        return Source->XiRelationCoursRessource->Creer(r);
    }
    void SetUp() override {
        TBaseEcoleEssai &b = *Source;
        TypeMatiere m = b.XiMatiere->Defaut();
        m.Code = u"MA"_s;
        m.Libelle = u"MA"_s;
        const uint32_t matiere = b.XiMatiere->Creer(m);
        TypeClasse c = b.XiClasse->Defaut();
        c.Nom = u"6A"_s;
        c.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
        Classe = b.XiClasse->Creer(c);
        Professeur = b.XiProfesseur->Creer(b.NouveauProfesseur(u"Durand"_s, u"Paul"_s));
        TypeGroupe g = b.XiGroupe->Defaut();
        g.NomTav = u"G1"_s;
        g.NomDorvane = u"G1"_s;
        Groupe = b.XiGroupe->Creer(g);
        // The teacher is both a member of the group and a resource of the course in his own right.
        // LectureBase expects the group to stand for both.
        b.XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, Groupe, Professeur, TypeGenreRessource::Professeur});
        // The 2 is the number of occurrences, which turns the room into a GroupeSalle once read.
        Salle = b.XiSalle->Creer(TypeSalle{0, u"Gymnase"_s, 2, 60, 0, false, {}, 0});
        TypeCours k = b.XiCours->Defaut();
        k.StatutCours = EnseignementNormal;
        k.Parente = CoursSimple;
        k.Periode = TypeGenrePeriode::SemaineA;
        k.Duree = 2;
        k.NumeroMatiere = matiere;
        k.DomainePotentiel = DomainePlein;
        k.ChoixSemaine = TypeChoixSemaine{S2};
        Pere = b.XiCours->Creer(k);
        Relation(Pere, TypeGenreRessource::Professeur, Professeur);
        // Limited to two weeks, so the class cannot be the resource that goes first.
        Relation(Pere, TypeGenreRessource::Classe, Classe, TypeDomaine::FromArray({1, 2}));
        Relation(Pere, TypeGenreRessource::Groupe, Groupe);
        Relation(Pere, TypeGenreRessource::Salle, Salle);
        // The same record is reused for the child after the father has been created: subject, week
        // A, week choice and domain carry over, and just the parentage, place and duration change.
        // The child gets no resource relation of its own.
        k.Parente = CoursFils;
        k.NumeroCoursPere = Pere;
        k.Place = 1;
        k.Duree = 1;
        Fils = b.XiCours->Creer(k);
    }
};

} // namespace

// The group carries its teacher, the room of two occurrences is a room group, the top-level
// course has no fortnight of its own, and its child keeps its week and place.
TEST_F(TCoursDUneBase, LectureBase) {
    TInfoBaseXML infos;
    auto c = CorrespondanceCours(infos);
    c->PreparerLectureBase(*Source);
    // The same child course is refused with 0 as the last argument and accepted with 1.
    EXPECT_FALSE(TConteneurCoursTav::EstRessourceCorrecte(*Source, Fils, 0));
    EXPECT_TRUE(TConteneurCoursTav::EstRessourceCorrecte(*Source, Fils, 1));
    // The child is listed first on purpose. The father still becomes container 1 and the child 2,
    // and the count of 2 shows that the child is not added twice.
    c->AjouterElements(*Source, u"Cours"_s, {Fils, Pere});
    ASSERT_EQ(c->NombreConteneurs(u"Cours"_s), 2u);
    const TConteneurCours &pere = CoursLu(*c, 1);
    // The base says week A for both courses, but the father reads Q and the child further down
    // keeps A.
    EXPECT_EQ(pere.FPeriode, u"Q"_s);
    EXPECT_EQ(pere.FChoixSemaine, u"S2"_s);
    EXPECT_EQ(pere.FDuree, 2u);
    EXPECT_EQ(pere.FMatiere, 1u);
    // Empty although the potential domain is full, which is why the text below must contain an
    // explicit empty domainecours.
    EXPECT_EQ(pere.FDomaineCours, TypeDomaine());
    QStringList genres;
    for (const TypeRessourceCours &r : pere.FTabRess) genres.append(r.Genre);
    // The order of the relations was teacher, class, group, room. The teacher has gone into the
    // group, and the group, being on every week, comes before the class.
    EXPECT_EQ(genres, (QStringList{u"Groupe"_s, u"Classe"_s, u"GroupeSalle"_s}));
    EXPECT_EQ(pere.FTabRess[1].Domaine, TypeDomaine::FromArray({1, 2}));
    // NumeroBase keeps the number the resource has in the source base.
    EXPECT_EQ(pere.FTabRess[0].NumeroBase, Groupe);
    EXPECT_EQ(pere.FPremierElement, 0);
    const TConteneurCours &fils = CoursLu(*c, 2);
    EXPECT_EQ(fils.FPeriode, u"A"_s);
    EXPECT_EQ(fils.FPlace, 1);
    // Takes the container id of the father and gives the ids of its children, here container 2.
    EXPECT_EQ(c->ListeFils(u"Cours"_s, 1), TypeEnsembleCardinal{2});

    const QString ecrit = EcritCorrespondanceEssai(*c);
    EXPECT_TRUE(ecrit.contains(u"domainecours=\"[]\""_s)) << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains(u"<Cours id=\"2\""_s));

    TInfoBaseXML sans;
    // The false argument leaves the room type unregistered. Of the three resources above, the
    // group and the class remain.
    auto sansSalles = CorrespondanceCours(sans, false);
    sansSalles->AjouterElements(*Source, u"Cours"_s, {Pere});
    EXPECT_EQ(CoursLu(*sansSalles, 1).FTabRess.size(), 2)
        << "a room without a container type is left out";
}

namespace {

using TCoursVersNouvelleBase = TDocumentVersNouvelleBase;

// On the one calendar of the document, which the base gives every class and course.
const QString EcoleCours = u"<Matiere id=\"1\" nom=\"MA\" libelle=\"MA\" couleur=\"0\"/>"
                           u"<Classe id=\"1\" nom=\"6A\" calendrier=\"1\"/>"
                           u"<Classe id=\"2\" nom=\"6B\" calendrier=\"1\"/>"_s;

} // namespace

// The course is created with its class on every week, then given the other; its week
// choice, inter-class mark and child course follow; read back, it compares equal.
TEST_F(TCoursVersNouvelleBase, EcritureEtRelecture) {
    // The first class covers ten weeks and the second all of them, so the course cannot simply be
    // created with the first one listed. Course 3 states its week choice and fortnight explicitly,
    // to set against the defaults of course 1.
    auto lu = Lire(
        (u"<InfoTAV>"_s + InfoBase(0, true) + EcoleCours +
         u"<Cours id=\"1\" matiere=\"1\" duree=\"2\" calendrier=\"1\" avecinterclasse=\"true\">"
         u"<Classe ref=\"1\" domaine=\"[1..10]\"/><Classe ref=\"2\"/>"
         u"<Cours id=\"2\" matiere=\"1\" duree=\"1\" place=\"1\" calendrier=\"1\"/></Cours>"
         u"<Cours id=\"3\" matiere=\"1\" duree=\"1\" choixsemaines=\"S1\" calendrier=\"1\" "
         u"semaines=\"Q\"><Classe ref=\"2\"/></Cours></InfoTAV>"_s)
            .toUtf8(),
        true);
    ASSERT_TRUE(lu->Base);
    TBaseViVur &b = *lu->Base;
    const TConteneurCours &k = CoursLu(*lu->Correspondance, 1);
    ASSERT_NE(k.FRes, 0u);
    const TypeCours pere = b.XiCours->GetExistant(k.FRes);
    EXPECT_EQ(pere.ChoixSemaine, (TypeChoixSemaine{S1, S2})) << "no choice is both weeks";
    EXPECT_TRUE(pere.AvecInterClasse);
    EXPECT_EQ(pere.Duree, 2u);
    // The relations hold numbers of the new base, so the class is looked up through the FRes of
    // its container, not its document id.
    const uint32_t classe1 =
        dynamic_cast<TConteneurClasseTav &>(*lu->Correspondance->GetConteneur(u"Classe"_s, 1)).FRes;
    const TCardinalDynArray relations =
        b.XiRelationCoursRessource->RelationsDuCoursDeGenre(k.FRes, TypeGenreRessource::Classe);
    ASSERT_EQ(relations.size(), 2);
    TypeDomaine domaineClasse1;
    // Searches by resource instead of by position, since class 2 may well have been linked before
    // class 1. If the class is not found, the domain stays empty and the check below fails.
    for (const uint32_t n : relations) {
        const TypeRelationCoursRessource r = b.XiRelationCoursRessource->GetExistant(n);
        if (r.NumeroRessource == classe1) domaineClasse1 = r.DomaineRelation;
    }
    EXPECT_EQ(domaineClasse1, TypeDomaine::FromArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const TConteneurCours &fils = CoursLu(*lu->Correspondance, 2);
    const TypeCours f = b.XiCours->GetExistant(fils.FRes);
    EXPECT_EQ(f.Parente, CoursFils);
    // The link to the father is translated to its number in the new base.
    EXPECT_EQ(f.NumeroCoursPere, k.FRes);
    EXPECT_EQ(f.Place, 1u);
    const TypeCours q = b.XiCours->GetExistant(CoursLu(*lu->Correspondance, 3).FRes);
    EXPECT_EQ(q.ChoixSemaine, TypeChoixSemaine{S1});
    EXPECT_EQ(q.Periode, TypeGenrePeriode::SemaineQ);

    TInfoBaseXML infos;
    // The comparing correspondence starts empty and is filled from the new base, so an empty
    // result means that what was built matches the document.
    auto relu = CorrespondanceCours(infos, false);
    for (const TypeErreurAbs &e : relu->ComparerCorrespondance(*lu->Correspondance, b))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();

    // The document's course 3 on the other class: the course read back lacks that resource.
    CoursLu(*lu->Correspondance, 3).FTabRess[0].Numero = 1;
    TInfoBaseXML autres;
    // Class 1 exists, so the altered reference is valid in itself; the one error comes from the
    // built course, which is on class 2. The temporary correspondence ends with this statement and
    // the list of errors is kept by value.
    const TDynErreurAbs erreurs =
        CorrespondanceCours(autres, false)->ComparerCorrespondance(*lu->Correspondance, b);
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_EQ(erreurs[0].Genre, u"Cours"_s);
    EXPECT_EQ(erreurs[0].Erreur, u"Ressource manquante"_s);

    TConteneurCours &q3 = CoursLu(*lu->Correspondance, 3);
    // Saved beforehand, because SupprimerBase sets FRes back to 0.
    const uint32_t ecrit = q3.FRes;
    q3.SupprimerBase(b);
    EXPECT_EQ(q3.FRes, 0u);
    // Get answers null for a number that no longer exists, which makes it the call to use for
    // checking a deletion.
    EXPECT_EQ(b.XiCours->Get(ecrit), nullptr);
}
