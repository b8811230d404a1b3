/*
 * Drives the constraints between subjects of a class, first through their service, then from a
 * document into a base and back. The fixture builds a base and translates its rows from base
 * numbers to document ids, sorted, so that tests compare them with literal lists. The service test
 * is one running story: its later expectations rest on rows left by earlier steps. The round trip
 * reads the base back as cliques and pairs, writes them out and builds a second base from that
 * text. The last test tells a refusal while writing from one while reading.
 */
#include "services/infobase/ContraintesMatieres.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/infobase/CoursInfoBaseEssai.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/ContrainteMatiereClasse.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

using InfoBase::TContraintesMatieres;

namespace {

// Four subjects and two classes.
const QString Ecole = u"<Matiere id=\"1\" nom=\"MA\" couleur=\"0\"/>"
                      u"<Matiere id=\"2\" nom=\"FR\" couleur=\"0\"/>"
                      u"<Matiere id=\"3\" nom=\"HG\" couleur=\"0\"/>"
                      u"<Matiere id=\"4\" nom=\"EPS\" couleur=\"0\"/>"
                      u"<Classe id=\"1\" nom=\"6A\"/><Classe id=\"2\" nom=\"6B\"/>"_s;

// (class, subject 1, subject 2, kind, hours) of a row, in document ids.
using TLigne = std::tuple<uint32_t, uint32_t, uint32_t, TypeIncompatibiliteMatiereClasse, uint32_t>;

// A test has to fill Lu first, through Creer or by calling Lire itself, because the other methods
// dereference Lu and its base without a check.
struct TContraintesEssai : TDocumentVersNouvelleBase {
    std::unique_ptr<TLu> Lu;

    void Creer(const QString &AContraintes) {
        // With true the base is built along with the reading, so Lu->Base is set afterwards;
        // RefusDuService passes false to stop after the reading and build the base itself.
        Lu = Lire((u"<InfoTAV>"_s + InfoBase() + Ecole + AContraintes + u"</InfoTAV>"_s).toUtf8(),
                  true, LienSeulEssai<TContraintesMatieres>);
        // ASSERT_TRUE leaves the enclosing function with a plain return, so Creer has to stay
        // void.
        ASSERT_TRUE(Lu->Base);
    }
    // Id 0 names no resource and stays 0 without a question to the correspondence; another id
    // gives the number its resource got when it was written into the base.
    uint32_t EnBase(const QString &AType, uint32_t AId) const {
        return AId == 0 ? 0 : Lu->Correspondance->NumeroEcritDansBaseRessource(AType, AId, 0);
    }
    TPtr<IServiceContrainteMatiereClasse> Service() const {
        return DonnerService<IServiceContrainteMatiereClasse>(*Lu->Base);
    }
    // Every row of the base, in document ids, sorted.
    QList<TLigne> Lignes() const {
        const TXiContrainteMatiereClasse &t = *Lu->Base->XiContrainteMatiereClasse;
        // The way back from EnBase, by trying ids 1 to 4, enough for the four subjects and the two
        // classes. Number 0 never matches, so a row with no class of its own shows class 0; a
        // number that no id answers for gives 0 as well.
        const auto id = [&](const QString &AType, uint32_t ANumero) -> uint32_t {
            for (uint32_t i = 1; i <= 4; ++i)
                if (ANumero != 0 && EnBase(AType, i) == ANumero) return i;
            return 0;
        };
        QList<TLigne> r;
        for (const uint32_t n : t.TousLesNumeros()) {
            const TypeContrainteMatiereClasse c = t.GetExistant(n);
            r.append({id(u"Classe"_s, c.NumeroClasse), id(u"Matiere"_s, c.NumeroMatiere1),
                      id(u"Matiere"_s, c.NumeroMatiere2), c.Incompatibilite, c.MaxHeures});
        }
        // Tuples sort by class, first subject, second subject, kind, then hours. Expected lists
        // must be written in that order, and an index into Lignes() counts along it.
        std::sort(r.begin(), r.end());
        return r;
    }
    // The base's classes and subjects read back into a new correspondence.
    std::unique_ptr<TCorrespondanceBaseXML> Relire(TInfoBaseXMLTav &AInfos) const {
        auto c = CorrespondanceCours(AInfos, false, LienSeulEssai<TContraintesMatieres>());
        // Elements are added in document id order, and the tests expect the ids read back to be
        // the document's: subject 3 must still be 3 in the sets and in the text written out.
        c->AjouterElements(*Lu->Base, u"Classe"_s,
                           {EnBase(u"Classe"_s, 1), EnBase(u"Classe"_s, 2)});
        QList<uint32_t> matieres;
        for (uint32_t i = 1; i <= 4; ++i) matieres.append(EnBase(u"Matiere"_s, i));
        c->AjouterElements(*Lu->Base, u"Matiere"_s, matieres);
        return c;
    }
};

} // namespace

// The service keeps both rows of a kind of both directions, one of an oriented kind, takes
// contradicting rows away first when asked, and refuses values a kind does not carry.
TEST_F(TContraintesEssai, ServiceCreerEtSupprimer) {
    Creer(QString());
    const auto s = Service();
    const uint32_t c1 = EnBase(u"Classe"_s, 1);
    const auto m = [&](uint32_t AId) { return EnBase(u"Matiere"_s, AId); };
    uint32_t cree = 0;
    s->Creer(c1, m(1), m(2), MemeJournee, 0, gsiAucune, true, false, cree);
    EXPECT_NE(cree, 0u);
    // The same row again. cree still holds the number from the first call, so finding 0 shows that
    // the service itself resets it when it creates nothing.
    s->Creer(c1, m(1), m(2), MemeJournee, 0, gsiAucune, true, false, cree);
    EXPECT_EQ(cree, 0u) << "the row is there already";
    s->Creer(c1, m(1), m(3), OrdreHebdo, 0, gsiAucune, true, false, cree);
    // OrdreHebdo is oriented, so 3 before 1 contradicts 1 before 3 and takes its place: of these
    // two calls the list below keeps just (1, 3, 1).
    s->Creer(c1, m(3), m(1), OrdreHebdo, 0, gsiAucune, true, false, cree);
    // A day's maximum contradicts "never on one day": both directions go.
    s->Creer(c1, m(1), m(2), MaxHJournee, 4, gsiAucune, true, false, cree);
    EXPECT_EQ(Lignes(),
              (QList<TLigne>{
                  {1, 1, 2, MaxHJournee, 4}, {1, 2, 1, MaxHJournee, 4}, {1, 3, 1, OrdreHebdo, 0}}));

    // cree comes from the MaxHJournee creation. Sorted, the rows are (1, 1, 2), (1, 2, 1) and (1,
    // 3, 1), so index 1 is the reverse direction of the pair as it was created.
    s->ModifierMaxHeures(cree, 2);
    EXPECT_EQ(std::get<4>(Lignes()[1]), 2u) << "the symmetric row follows";
    // Deleting by one number takes both directions of the symmetric pair away; the OrdreHebdo row
    // is the one left for the steps that follow.
    s->Supprimer(cree, true);
    EXPECT_EQ(Lignes(), (QList<TLigne>{{1, 3, 1, OrdreHebdo, 0}}));

    // A call the service must refuse. The first subject is fixed at 1, so Matiere2 = 1 pairs a
    // subject with itself, and Message is a fragment looked for in the exception's text, not the
    // whole of it.
    struct Refus {
        TypeIncompatibiliteMatiereClasse Genre;
        uint32_t Matiere2, MaxHeures;
        TypeGenreSuccessionImposee Succession;
        const char16_t *Message;
    };
    // In order: hours on a kind that carries none, a succession on a kind that carries none, an
    // order between subject 1 and itself, and an imposed succession given gsiDemiJournee.
    const Refus refus[] = {
        {MemeJournee, 2, 3, gsiAucune, u"Valeur de la contrainte incompatible"},
        {MemeJournee, 2, 0, gsiJplus1, u"Valeur de la contrainte incompatible"},
        {OrdreHebdo, 1, 0, gsiAucune, u"OrdreHebdo ne peut s'appliquer"},
        {SuccessionImposee, 2, 0, gsiDemiJournee, u"SuccessionImposee s'applique"},
    };
    for (const Refus &r : refus) {
        try {
            s->Creer(c1, m(1), m(r.Matiere2), r.Genre, r.MaxHeures, r.Succession, false, false,
                     cree);
            ADD_FAILURE() << int(r.Genre) << " accepted";
        } catch (const EArgumentInvalide &e) {
            EXPECT_TRUE(e.Message().contains(QStringView(r.Message))) << e.Message().toStdString();
        }
    }
    // Still the single OrdreHebdo row: none of the refused calls left anything behind.
    EXPECT_EQ(Lignes().size(), 1);

    // The general constraint reaches every class, except one forbidding the succession.
    s->Creer(c1, m(2), m(4), SuccessionInterdite, 0, gsiAucune, false, false, cree);
    // MemeDemiJournee is symmetric, so the general constraint gives two rows for class 0 and two
    // for class 2. Class 1 already has SuccessionInterdite on (2, 4) and receives neither
    // direction, not even (4, 2). With the OrdreHebdo row that makes six.
    s->Initialiser(m(2), m(4), MemeDemiJournee);
    EXPECT_EQ(Lignes(), (QList<TLigne>{{0, 2, 4, MemeDemiJournee, 0},
                                       {0, 4, 2, MemeDemiJournee, 0},
                                       {1, 2, 4, SuccessionInterdite, 0},
                                       {1, 3, 1, OrdreHebdo, 0},
                                       {2, 2, 4, MemeDemiJournee, 0},
                                       {2, 4, 2, MemeDemiJournee, 0}}));
}

// A document's constraints written into a base through the service, then read back from it
// compressed: cliques per class merged across classes, pairs once, one-subject limits shared.
TEST_F(TContraintesEssai, EcritesPuisRelues) {
    // The Cours and Rien elements are no constraints; they stand here to show that reading the
    // constraints passes over them, although Rien carries the same attributes.
    Creer(u"<MemeDemiJournee cliquematieres=\"1..3\" classes=\"1,2\"/>"
          u"<MemeDemiJournee cliquematieres=\"3,4\" classes=\"1\"/>"
          u"<SuccessionInterdite classes=\"2\" matiere1=\"4\" matiere2=\"1\"/>"
          u"<SuccessionInterdite classes=\"2\" matiere1=\"1\" matiere2=\"4\"/>"
          u"<MaxHJournee listematieres=\"2,4\" classes=\"1,2\" maxheures=\"3\"/>"
          u"<MemeJournee listematieres=\"1\" classes=\"0\"/>"
          u"<Cours id=\"9\" matiere=\"1\" duree=\"1\"><Classe ref=\"1\"/></Cours>"
          u"<Rien classes=\"1\" listematieres=\"1\"/>"_s);
    const QList<TLigne> lignes = Lignes();
    // A clique of three subjects has three pairs, so six rows with both directions, once for class
    // 1 and once for class 2. The clique of 3 and 4 adds one pair, two rows, for class 1.
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                            [](const TLigne &L) { return std::get<3>(L) == MemeDemiJournee; }),
              6 + 6 + 2);
    // A subject from listematieres is stored as a pair with itself. classes="0" is the general
    // constraint, hence MemeJournee on (1, 1) for class 0 and also for classes 1 and 2.
    for (const TLigne &l :
         {TLigne{0, 1, 1, MemeJournee, 0}, TLigne{1, 1, 1, MemeJournee, 0},
          TLigne{2, 1, 1, MemeJournee, 0}, TLigne{2, 4, 1, SuccessionInterdite, 0},
          TLigne{2, 1, 4, SuccessionInterdite, 0}, TLigne{1, 4, 4, MaxHJournee, 3}})
        EXPECT_TRUE(lignes.contains(l)) << std::get<0>(l) << " " << std::get<1>(l) << " "
                                        << std::get<2>(l) << " " << int(std::get<3>(l));

    // The :: is needed because the fixture's own Creer hides the global template of that name
    // inside the test.
    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    auto relu = Relire(infos);
    const TContraintesMatieres &c = LienEssai<TContraintesMatieres>(*relu);
    // Class 1 holds the pairs 1-2, 1-3, 2-3 and 3-4, which give the cliques {1, 2, 3} and {3, 4};
    // class 2 holds the first alone. Equal cliques share one entry, so two entries remain instead
    // of three.
    ASSERT_EQ(c.FContraintes.size(), 2);
    EXPECT_EQ(c.FContraintes[0].Matieres, (TypeEnsembleCardinal{1, 2, 3}));
    EXPECT_EQ(c.FContraintes[0].Classes, (TypeEnsembleCardinal{1, 2}));
    EXPECT_EQ(c.FContraintes[1].Matieres, (TypeEnsembleCardinal{3, 4}));
    EXPECT_EQ(c.FContraintes[1].Classes, (TypeEnsembleCardinal{1}));
    ASSERT_EQ(c.FContraintes2.size(), 2) << "a forbidden succession keeps both directions";
    EXPECT_EQ(c.FContraintes2[0].Classes, (TypeEnsembleCardinal{2}));

    TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
    relu->EcrireXML(d->documentElement());
    const QString ecrit = d->documentElement()->xml();
    // Neighbouring numbers come out as ranges: "1,2" is written "1..2", while "2,4" has a gap and
    // stays a list. MemeJournee went in for class 0 and comes out as "0..2", because its rows for
    // classes 1 and 2 were stored too.
    for (const QString &e :
         {u"<MemeDemiJournee cliquematieres=\"1..3\" classes=\"1..2\"/>"_s,
          u"<MemeDemiJournee cliquematieres=\"3..4\" classes=\"1\"/>"_s,
          u"<SuccessionInterdite classes=\"2\" matiere1=\"1\" matiere2=\"4\"/>"_s,
          u"<MaxHJournee listematieres=\"2,4\" classes=\"1..2\" maxheures=\"3\"/>"_s,
          u"<MemeJournee listematieres=\"1\" classes=\"0..2\"/>"_s})
        EXPECT_TRUE(ecrit.contains(e)) << e.toStdString() << "\n" << ecrit.toStdString();

    // Written as read back, built into another base and compared with it, nothing differs.
    QString document = ecrit;
    // The parameters go in right after the root tag, where Creer puts them, so that a base can be
    // built from the text.
    document.replace(u"<InfoTAV>"_s, u"<InfoTAV>"_s + InfoBase());
    const auto seconde = Lire(document.toUtf8(), true, LienSeulEssai<TContraintesMatieres>);
    ASSERT_TRUE(seconde->Base);
    TInfoBaseXMLTav infos2(::Creer<TOutilDuree>());
    auto juge = CorrespondanceCours(infos2, false, LienSeulEssai<TContraintesMatieres>());
    // juge has read nothing yet: the comparison fills it from the base, using the numbers that
    // seconde's correspondence got while writing. The two arguments therefore have to belong
    // together.
    const TDynErreurAbs erreurs =
        juge->ComparerCorrespondance(*seconde->Correspondance, *seconde->Base);
    for (const TypeErreurAbs &e : erreurs)
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();

    // One forbidden succession taken away from that base, the comparison finds it.
    const TXiContrainteMatiereClasse &t = *seconde->Base->XiContrainteMatiereClasse;
    // The loop stops at the first match: one lost row is enough to make a difference, and the
    // deletion has just changed the table being walked.
    for (const uint32_t n : t.TousLesNumeros())
        if (t.GetExistant(n).Incompatibilite == SuccessionInterdite) {
            DonnerService<IServiceContrainteMatiereClasse>(*seconde->Base)->Supprimer(n, true);
            break;
        }
    TInfoBaseXMLTav infos3(::Creer<TOutilDuree>());
    auto juge2 = CorrespondanceCours(infos3, false, LienSeulEssai<TContraintesMatieres>());
    EXPECT_FALSE(juge2->ComparerCorrespondance(*seconde->Correspondance, *seconde->Base).isEmpty());

    // What the writing created goes with SupprimerInfo.
    LienEssai<TContraintesMatieres>(*Lu->Correspondance).SupprimerInfo();
    EXPECT_EQ(LienEssai<TContraintesMatieres>(*Lu->Correspondance).FRelations.Count(), 0);
}

// A pair of kind and value the service refuses ends the writing: the base is not made.
TEST_F(TContraintesEssai, RefusDuService) {
    // Reading must succeed here, since maxheures="2" is a valid number. The call stands outside
    // EXPECT_ANY_THROW, so that an exception at this stage fails the test.
    Lu = Lire((u"<InfoTAV>"_s + InfoBase() + Ecole +
               u"<OrdreHebdo classes=\"1\" matiere1=\"2\" matiere2=\"3\" maxheures=\"2\"/>"
               u"</InfoTAV>"_s)
                  .toUtf8(),
              false, LienSeulEssai<TContraintesMatieres>);
    EXPECT_ANY_THROW(
        CreerBaseDepuisDocument(*Lu->Correspondance, Lu->Infos, Fabrique, QString(), QString()));
    // Here the reading itself must throw, so Lire is inside the expectation and no base is asked
    // for.
    EXPECT_ANY_THROW(
        Lire((u"<InfoTAV>"_s + InfoBase() + Ecole +
              u"<MaxHJournee classes=\"1\" matiere1=\"x\" matiere2=\"3\"/></InfoTAV>"_s)
                 .toUtf8(),
             false, LienSeulEssai<TContraintesMatieres>))
        << "a subject that is not a number";
}
