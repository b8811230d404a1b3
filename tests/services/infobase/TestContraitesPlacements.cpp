/*
 * Follows course placements from a document into a new base and out again, then checks which ones
 * are refused and in what order they are written. A document gives a day and a place within that
 * day, whereas the base holds one running number over a grid of six places a day. The fixture
 * builds bases from short texts; the last test needs no base and fills the list of placements
 * directly.
 */
#include "services/infobase/ContraitesPlacements.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/CoursInfoBaseEssai.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include "school/cours/Cours.h"

#include "data/base/BaseCourante.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Two classes, a course of one place, a course of two places with a child of one place.
const QString EcolePlacee = u"<Matiere id=\"1\" nom=\"MA\" libelle=\"MA\" couleur=\"0\"/>"
                            u"<Classe id=\"1\" nom=\"6A\"/><Classe id=\"2\" nom=\"6B\"/>"
                            u"<Cours id=\"1\" matiere=\"1\" duree=\"1\"><Classe ref=\"1\"/></Cours>"
                            u"<Cours id=\"2\" matiere=\"1\" duree=\"2\"><Classe ref=\"2\"/>"
                            u"<Cours id=\"3\" matiere=\"1\" duree=\"1\" place=\"1\"/></Cours>"_s;

// Creer hands its result to the caller instead of keeping it, so one test can attempt several
// documents, and an exception from a refused placement reaches the test.
struct TPlacements : TDocumentVersNouvelleBase {
    std::unique_ptr<TLu> Creer(const QString &APlacements) {
        return Lire(
            (u"<InfoTAV>"_s + InfoBase(6) + EcolePlacee + APlacements + u"</InfoTAV>"_s).toUtf8(),
            true, LienSeulEssai<TContraitesPlacements>);
    }
};

} // namespace

// Place 13 of a grid of 6 places a day is day 2, place 1, both ways; the lock comes back,
// and a child is posed inside its father. Read back, the base compares equal.
TEST_F(TPlacements, RejouesDansUneNouvelleBase) {
    auto lu = Creer(u"<PlaceCours ref=\"1\" jour=\"2\" place=\"1\" periode=\"AB\" "
                    u"domaine=\"[1..62]\" verrouille=\"true\"/>"
                    u"<PlaceCours ref=\"2\" jour=\"0\" place=\"0\" domaine=\"[1..62]\"/>"
                    u"<PlaceCoursFils ref=\"3\" placerelative=\"1\" domaine=\"[1..62]\"/>"_s);
    ASSERT_TRUE(lu->Base);
    TBaseViVur &b = *lu->Base;
    const TypeCours un = b.XiCours->GetExistant(ConteneurCoursEssai(*lu->Correspondance, 1).FRes);
    // 2 days of 6 places plus place 1 make 13.
    EXPECT_EQ(b.XiCours->GetPlace(un.Ident), 13u);
    // verrouille="true" gives the state Impose; course 2, placed without that attribute, is Pose.
    EXPECT_EQ(un.Etat, Impose);
    const TypeCours deux = b.XiCours->GetExistant(ConteneurCoursEssai(*lu->Correspondance, 2).FRes);
    EXPECT_EQ(deux.Etat, Pose);
    EXPECT_EQ(b.XiCours->GetPlace(deux.Ident), 0u);
    const TypeCours fils = b.XiCours->GetExistant(ConteneurCoursEssai(*lu->Correspondance, 3).FRes);
    EXPECT_EQ(fils.Place, 1u);

    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    auto relu = CorrespondanceCours(infos, false, LienSeulEssai<TContraitesPlacements>());
    // The order given here is the order of the placements checked below: lus[0] belongs to course
    // 1 and lus[1] to course 2.
    relu->AjouterElements(b, u"Cours"_s, {un.Ident, deux.Ident, fils.Ident});
    const QList<TypePlacementAbstrait> &lus = LienEssai<TContraitesPlacements>(*relu).FPlacements;
    ASSERT_EQ(lus.size(), 2) << "a child course has no placement of its own";
    EXPECT_EQ(lus[0].Jour, 2);
    EXPECT_EQ(lus[0].Place, 1u);
    EXPECT_TRUE(lus[0].Verrou);
    EXPECT_FALSE(lus[1].Verrou);
    TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
    relu->EcrireXML(d->documentElement());
    // The document asked for weeks 1 to 62; the text written back carries 1 to 36.
    const QString ecrit = d->documentElement()->xml();
    EXPECT_TRUE(ecrit.contains(u"<PlaceCours ref=\"1\" jour=\"2\" place=\"1\" periode=\"AB\" "
                               u"domaine=\"[1..36]\" verrouille=\"true\"/>"_s))
        << "the course's weeks, within the year's\n"
        << ecrit.toStdString();

    // Compared with the document it was built from, the top-level placements found again
    // (a child's relative place is not read from a base, so it is left out of the document).
    LienEssai<TContraitesPlacements>(*lu->Correspondance).FPlacements.removeLast();
    TInfoBaseXMLTav autres(::Creer<TOutilDuree>());
    auto comparee = CorrespondanceCours(autres, false, LienSeulEssai<TContraitesPlacements>());
    for (const TypeErreurAbs &e : comparee->ComparerCorrespondance(*lu->Correspondance, b))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Erreur.toStdString();
    // Changes the document's side alone: the base still has course 1 on day 2, so exactly one
    // difference must be reported.
    LienEssai<TContraitesPlacements>(*lu->Correspondance).FPlacements[0].Jour = 3;
    TInfoBaseXMLTav encore(::Creer<TOutilDuree>());
    EXPECT_EQ(CorrespondanceCours(encore, false, LienSeulEssai<TContraitesPlacements>())
                  ->ComparerCorrespondance(*lu->Correspondance, b)
                  .size(),
              1)
        << "another day";
}

// A placement the grid or the document cannot hold is refused with its element and line;
// no new base stays current.
TEST_F(TPlacements, PlacementsRefuses) {
    struct Cas {
        const char *Nom;
        QString Element;
        QString Texte;
    };
    // The limits are tested just past their end: with six places a day the last valid place is 5,
    // so 6 is the first refused. Course 9 is unknown because the document's ids stop at 3.
    const Cas cas[] = {
        {"jour au-delà de la grille", u"<PlaceCours ref=\"1\" jour=\"99\" place=\"0\"/>"_s,
         u"élément PlaceCours ligne 1 : jour 99 hors de la grille"_s},
        {"place au-delà du jour", u"<PlaceCours ref=\"1\" jour=\"0\" place=\"6\"/>"_s,
         u"place 6 hors de la grille (6)"_s},
        {"cours inconnu", u"<PlaceCours ref=\"9\" jour=\"0\" place=\"0\"/>"_s,
         u"attribut ref = 9 : aucun cours du document"_s},
        {"sans ref", u"<PlaceCoursFils placerelative=\"0\"/>"_s, u"attribut ref absent"_s},
        {"jour négatif", u"<PlaceCours ref=\"1\" jour=\"-1\" place=\"0\"/>"_s, u"attribut jour"_s},
        {"place non numérique", u"<PlaceCours ref=\"1\" jour=\"0\" place=\"x\"/>"_s,
         u"attribut place"_s},
    };
    // Compared by number after each case, to see that the base current before the attempts is
    // current again.
    const uint32_t avant = NumeroBaseCourante();
    for (const Cas &c : cas) {
        try {
            // The result is dropped, since reaching the next line already means that the placement
            // was accepted.
            Creer(c.Element);
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Texte))
                << c.Nom << ": " << e.Message().toStdString();
        }
        // Outside the try block, so it is checked whether the case was refused or not.
        EXPECT_EQ(NumeroBaseCourante(), avant) << c.Nom;
    }
}

// The failure document shuffles the placements of the selected courses; a normal one keeps
// their order and leaves out none.
TEST(ContraitesPlacements, OrdreEtSelection) {
    TInfoBaseXML infos;
    auto c = CorrespondanceCours(infos, false, LienSeulEssai<TContraitesPlacements>());
    TContraitesPlacements &l = LienEssai<TContraitesPlacements>(*c);
    // The placements refer to courses by number, so a course is created for each k from 1 to 8
    // before its placement is added.
    for (uint32_t k = 1; k <= 8; ++k) {
        c->CreerRessource(u"Cours"_s);
        // The days run 0, 1, -1 and start again: k = 3 gives 0 - 1 = -1. The cast comes before the
        // subtraction because k is unsigned and would wrap around instead of reaching -1. The
        // placements on day -1 are written like the others.
        l.FPlacements.append(TypePlacementAbstrait{k, int32_t(k % 3) - 1, k, {}, {}, false, 0});
    }
    // Writes into a fresh document at each call and returns the ref attributes in the order
    // written, so that two calls can be compared.
    const auto refs = [&](bool AMelanger) {
        TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
        l.EcrireXML(*c, d->documentElement(), AMelanger);
        QList<uint32_t> r;
        for (const TPtr<IElementXml> &e : ElementsFils(d->documentElement()))
            r.append(e->getAttribute(u"ref"_s).toUInt());
        return r;
    };
    EXPECT_EQ(refs(false), (QList<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    QList<uint32_t> melanges = refs(true);
    EXPECT_NE(melanges, refs(false));
    // Once sorted, the shuffled list must equal the ordered one, which shows that shuffling
    // neither loses nor repeats a placement.
    std::sort(melanges.begin(), melanges.end());
    EXPECT_EQ(melanges, refs(false));

    // While nothing was selected, all eight placements were written; selecting one course is what
    // starts to restrict them.
    c->SelectionnerRessourceAEnregistrer(u"Cours"_s, 4);
    EXPECT_EQ(refs(false), QList<uint32_t>{4}) << "a course not selected has no placement";
}
