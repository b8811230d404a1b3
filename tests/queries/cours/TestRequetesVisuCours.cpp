/*
 * Checks how a course is put into words: its classes, parts and groups, its teachers, its rooms
 * and sites, its subject and its hours. The fixture creates a few classes and parts, and its
 * helpers add groups, people and rooms, then link them to a course. The queries take the course
 * number and often a domain of weeks, which selects the links that count. Resources are often
 * linked out of name order, so that sorting shows in the expected text.
 */
#include "queries/cours/RequetesVisuCours.h"

#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Matiere.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// Classes 3A, 3B and 4C, each halved (3A-G1, 3A-G2, ...), over the default year.
struct TCoursEssai : TAnneeScolaireEssai {
    TRequetesVisuCours &V = *Base->RequetesVisuCours;
    uint32_t A = 0, B = 0, C = 0, A1 = 0, C1 = 0, C2 = 0;

    // V was bound when the fixture was constructed, so the parent's SetUp has to leave Base in
    // place. Parts are made for 3A and 4C, while 3B stays whole.
    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        A = Base->CreerClasse(u"3A"_s);
        B = Base->CreerClasse(u"3B"_s);
        C = Base->CreerClasse(u"4C"_s);
        A1 = Partie(A, u"3A-G1"_s);
        Partie(A, u"3A-G2"_s);
        C1 = Partie(C, u"4C-G1"_s);
        C2 = Partie(C, u"4C-G2"_s);
    }
    // Creates a part with a partition of its own, so 4C-G1 and 4C-G2 belong to two different
    // partitions of 4C. The partition is created first because the part stores its number.
    uint32_t Partie(uint32_t AClasse, const QString &ANom) {
        TypePartition partition;
        Base->XiPartition->ValeursParDefautDe(partition);
        partition.NumeroClasse = AClasse;
        partition.Nom = ANom + u" (partition)"_s;
        partition.GenerationAutomatique = GAPDedoublement;
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = Base->XiPartition->Creer(partition);
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    }
    // Creates a group under its two names, then one relation row for each component. Without
    // components the group covers no class, which is enough to test names and their order.
    uint32_t NouveauGroupe(const QString &ANomTav, const QString &ANomDorvane,
                           std::initializer_list<TypeGenreRessourceEtNumero> AComposantes = {}) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = ANomTav;
        g.NomDorvane = ANomDorvane;
        const uint32_t n = Base->XiGroupe->Creer(g);
        for (const TypeGenreRessourceEtNumero &c : AComposantes)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, c.Numero, c.Genre});
        return n;
    }
    uint32_t Prof(const QString &ANom, const QString &APrenom, int32_t AOccurrences = 1) {
        TypeProfesseur p = Base->NouveauProfesseur(ANom, APrenom);
        p.NombreDOccurences = AOccurrences;
        return Base->XiProfesseur->Creer(p);
    }
    uint32_t Site(const QString &ANom) {
        TypeSite s{};
        s.Nom = ANom;
        return Base->XiSite->Creer(s);
    }
    // ASite may be 0 for a room that belongs to no site.
    uint32_t NouvelleSalle(const QString &ANom, uint32_t ASite) {
        TypeSalle r;
        Base->XiSalle->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroSite = ASite;
        return Base->XiSalle->Creer(r);
    }
    // Links the resources in the order given and keeps duplicates, so the same teacher can be
    // linked twice.
    uint32_t Cours(std::initializer_list<TypeGenreRessourceEtNumero> ARessources) {
        const uint32_t c = CreerCours(*Base, DomainePlein);
        for (const TypeGenreRessourceEtNumero &r : ARessources)
            LierAuCours(*Base, c, r.Genre, r.Numero);
        return c;
    }
    QString Public(uint32_t ACours, TypeChainePartieDeClasse APartie = Partie_Nom,
                   bool ADorvane = false) {
        return V.StrCours(ACours, DomainePlein, APartie, ADorvane, u", "_s, false);
    }
};
} // namespace

// Groups first, then the classes and parts they leave, in name order.
TEST_F(TCoursEssai, Public) {
    // The group is made of class 3A, so it already covers both the class and its part 3A-G1, and
    // neither is named again.
    const uint32_t g = NouveauGroupe(u"3A-LV2"_s, u"LV2-3A"_s, {{Classe, A}});
    EXPECT_EQ(Public(Cours({{Groupe, g}, {Classe, A}, {PartieDivision, A1}})), u"3A-LV2"_s);

    // The links are made as 3B, 4C-G1, 3A, but the text is in name order. Angle brackets mark a
    // part, or its class when only classes are asked for.
    const uint32_t c = Cours({{Classe, B}, {PartieDivision, C1}, {Classe, A}});
    EXPECT_EQ(Public(c), u"3A, 3B, <4C-G1>"_s);
    EXPECT_EQ(Public(c, Partie_UniquementClasse), u"3A, 3B, <4C>"_s);
    // Both parts lead to the same class, which is written once.
    EXPECT_EQ(Public(Cours({{PartieDivision, C1}, {PartieDivision, C2}}), Partie_UniquementClasse),
              u"<4C>"_s);
    EXPECT_EQ(Public(Cours({{PartieDivision, C1}, {PartieDivision, C2}})), u"<4C-G1>, <4C-G2>"_s);
    // A part of a class the course holds whole is not named.
    EXPECT_EQ(Public(Cours({{PartieDivision, A1}, {Classe, A}})), u"3A"_s);

    // Sibling names: in brackets and in their own order.
    const uint32_t h = NouveauGroupe(u"Z-TAV"_s, u"A-DORV"_s);
    const uint32_t k = NouveauGroupe(u"A-TAV"_s, u"Z-DORV"_s);
    const uint32_t deux = Cours({{Groupe, h}, {Groupe, k}});
    EXPECT_EQ(Public(deux), u"A-TAV, Z-TAV"_s);
    EXPECT_EQ(Public(deux, Partie_Nom, true), u"[A-DORV], [Z-DORV]"_s);

    EXPECT_EQ(Public(99999), QString());
    // An empty domain meets no link, so even an existing course with classes gives an empty text.
    EXPECT_EQ(V.StrCours(c, TypeDomaine(), Partie_Nom, false, u", "_s, false), QString());
}

// Only the relations that meet the domain are named.
TEST_F(TCoursEssai, RessourcesSurUnDomaine) {
    const uint32_t c = CreerCours(*Base, DomainePlein);
    // The two classes share no week: weeks 1 to 9 give 3A alone, weeks 10 to 20 give 3B alone, and
    // the full domain gives both.
    LierAuCours(*Base, c, Classe, A, Semaines(1, 9));
    LierAuCours(*Base, c, Classe, B, Semaines(10, 20));
    const auto texte = [&](TypeDomaine d) {
        return V.StrCours(c, d, Partie_Nom, false, u", "_s, false);
    };
    EXPECT_EQ(texte(Semaines(1, 9)), u"3A"_s);
    EXPECT_EQ(texte(Semaines(10, 20)), u"3B"_s);
    EXPECT_EQ(texte(DomainePlein), u"3A, 3B"_s);
    EXPECT_EQ(texte(TypeDomaine()), QString());
    // Bits 0 and 63 name no week.
    EXPECT_EQ(texte(TypeDomaine((uint64_t(1) << 63) | 1u)), QString());

    const uint32_t martin = Prof(u"MARTIN"_s, u"Zoé"_s);
    const uint32_t durand = Prof(u"DURAND"_s, u"Paul"_s);
    LierAuCours(*Base, c, Professeur, martin, Semaines(1, 9));
    LierAuCours(*Base, c, Professeur, durand, Semaines(10, 20));
    EXPECT_EQ(V.StrNomsProfsDeCoursSurDomaine(c, Semaines(1, 9), MNP_Nom, false, u", "_s),
              u"MARTIN"_s);
    // DURAND was linked second but comes first, as the surnames are sorted.
    EXPECT_EQ(V.StrNomsProfsDeCoursSurDomaine(c, DomainePlein, MNP_Nom_Prenom, false, u" / "_s),
              u"DURAND Paul / MARTIN Zoé"_s);
}

// Teachers by surname only, occurrences of a multiple teacher, rooms grouped by site.
TEST_F(TCoursEssai, ProfesseursEtSalles) {
    const uint32_t z = Prof(u"DUPONT"_s, u"Zoé"_s);
    const uint32_t a = Prof(u"DUPONT"_s, u"Alain"_s);
    const uint32_t multiple = Prof(u"VACATAIRES"_s, QString(), 3);
    const uint32_t c = Cours({{Professeur, z}, {Professeur, a}});
    EXPECT_EQ(V.StrNomsProfsDeCoursSurDomaine(c, DomainePlein, MNP_Nom_Prenom, false, u", "_s),
              u"DUPONT Zoé, DUPONT Alain"_s); // the index's tie order, not the first names
    // The count in brackets is the number of links to this course, 2, not the 3 occurrences on the
    // teacher's record. Without the count, the name is still written only once.
    const uint32_t m = Cours({{Professeur, multiple}, {Professeur, multiple}});
    EXPECT_EQ(V.StrNomsProfsDeCoursSurDomaine(m, DomainePlein, MNP_Nom, true, u", "_s),
              u"VACATAIRES (2)"_s);
    EXPECT_EQ(V.StrNomsProfsDeCoursSurDomaine(m, DomainePlein, MNP_Nom, false, u", "_s),
              u"VACATAIRES"_s);

    const uint32_t nord = Site(u"Nord"_s), annexe = Site(u"Annexe"_s);
    const uint32_t n2 = NouvelleSalle(u"N2"_s, nord), n1 = NouvelleSalle(u"N1"_s, nord);
    const uint32_t x1 = NouvelleSalle(u"X1"_s, annexe), sans = NouvelleSalle(u"Préau"_s, 0);
    // Sites are sorted by name, and so are the rooms within each. Préau has no site, so it is left
    // out of the text by site but appears in the plain list of rooms.
    const uint32_t s = Cours({{Salle, n2}, {Salle, x1}, {Salle, n1}, {Salle, sans}});
    const TypeCours article = *Base->XiCours->Get(s);
    QString sites;
    EXPECT_EQ(V.StrSitesEtSallesDeCours(s, article, DomainePlein, sites),
              u"Annexe (X1) - Nord (N1, N2)"_s);
    EXPECT_EQ(sites, u"Annexe - Nord"_s);
    EXPECT_EQ(V.StrNomsSalleDeCoursSurDomaine(s, DomainePlein, false, u", "_s),
              u"N1, N2, Préau, X1"_s);
    // The site is set on a copy that is never saved, so the query must use the record it is given.
    // A course with its own site shows that site alone, without rooms, and the output text is
    // replaced, not added to.
    TypeCours propre = article;
    propre.NumeroSite = nord;
    EXPECT_EQ(V.StrSitesEtSallesDeCours(s, propre, DomainePlein, sites), u"Nord"_s);
    EXPECT_EQ(sites, u"Nord"_s);
}

// Place k starts at 8 + k hours and ends 55 minutes later, so the ten labelled places run from
// 08h00 to 17h55. Start and end labels differ on purpose in the checks below, which shows which of
// them a text uses.
TEST_F(TCoursEssai, MatiereHorairesStatut) {
    for (uint32_t k = 0; k < 10; ++k) {
        Base->XiLibelleHoraire->Creer(
            TypeLibelleHoraire{0, k, H_Debut, 0, QString::asprintf("%02dh00", 8 + k), true, true});
        Base->XiLibelleHoraire->Creer(
            TypeLibelleHoraire{0, k, H_Fin, 0, QString::asprintf("%02dh55", 8 + k), true, true});
    }
    TypeMatiere mat;
    Base->XiMatiere->ValeursParDefautDe(mat);
    mat.Code = u"MATH"_s;
    mat.Libelle = u"Mathématiques"_s;
    const uint32_t math = Base->XiMatiere->Creer(mat);
    // With ten places a day, place 12 is the third of the second day and starts at 10h00. Two
    // places later the course ends at 12h00, the start of the next place, not at the 11h55 of its
    // own last place.
    const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
        r.NumeroMatiere = math;
        r.Etat = Pose;
        r.Place = 12;
        r.Duree = 2;
    });
    EXPECT_EQ(V.StrMatiereDeCours(c, true, false), u"MATH"_s);
    EXPECT_EQ(V.StrMatiereDeCours(c, true, true), u"MATH - Mathématiques"_s);
    EXPECT_EQ(V.StrMatiereDeCours(c, false, false), u"Mathématiques"_s);
    // Only this copy is changed, so the query that takes a record is used. The undesignated
    // subject gives the same fixed text even when code and label are both asked for.
    TypeCours nonDesigne = *Base->XiCours->Get(c);
    nonDesigne.NumeroMatiere = Base->XiMatiere->NumeroMatiereNonDesignee();
    EXPECT_EQ(V.StrMatiereDArticleCours(nonDesigne, true, true), u"- Non encore désignée -"_s);

    EXPECT_EQ(V.StrHorairesCours(c, u"à"_s), u"10h00 à 12h00"_s);
    EXPECT_EQ(V.StrDescriptifCours(c, u"maths"_s), u"cours de maths de 10h00 à 12h00"_s);
    // Places 18 and 19 close the day, so there is no next start to use and the end label, 17h55,
    // is taken.
    const uint32_t fin = CreerCours(*Base, DomainePlein, [](TypeCours &r) {
        r.Etat = Impose;
        r.Place = 18;
        r.Duree = 2;
    });
    EXPECT_EQ(V.StrHeureCours(fin, true), u"17h55"_s); // the day's last place
    // A course that exists but is not placed has two empty hours, and the word between them stays
    // with its spaces. An unknown course gives nothing at all.
    const uint32_t aPoser = CreerCours(*Base, DomainePlein, [](TypeCours &r) { r.Etat = APoser; });
    EXPECT_EQ(V.StrHorairesCours(aPoser, u"à"_s), u" à "_s);
    EXPECT_EQ(V.StrHorairesCours(99999, u"à"_s), QString());

    EXPECT_EQ(V.StrIdentifiantCours(c), u"#"_s + QString::number(c));
    // An unknown course gives a visible marker here, unlike the empty text of the hours and the
    // duration.
    EXPECT_EQ(V.StrIdentifiantCours(99999), u"!!!!"_s);
    EXPECT_EQ(TRequetesVisuCours::StrStatutCours(EnseignementRemplacement), u"Remplacement"_s);
    // The value 9 is cast to the type to reach the fallback text for a status with no name.
    EXPECT_EQ(TRequetesVisuCours::StrStatutCours(TypeStatutCours(9)), u"??"_s);
    EXPECT_EQ(V.StrDureeCours(99999), QString());
}
