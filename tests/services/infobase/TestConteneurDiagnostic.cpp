/*
 * Checks how placement-failure reasons travel between a diagnostic container and its XML, and how
 * two containers are compared. Reasons enter either through AjouterPlaceEchec, which takes a place
 * counted over the whole cycle, or by reading a Cours element. They then leave through
 * LectureEcritureXML, whose first argument is true to write and false to read. The day grid,
 * FPlacesJour and FNBJoursOuvres, has to be set before a place is added, since the place is split
 * into day and place with it. Comparison puts its findings in the correspondence, not in its
 * return value.
 */
#include "services/infobase/ConteneurDiagnostic.h"

#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/TextesInfoBase.h"

#include "calc/noyau/Diagnostics.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using InfoBase::IndiceDiagnostic;
using InfoBase::TableDiagnostics;
using InfoBase::TConteneurDiagnostic;

namespace {

// What a correspondence reports, and a stand-in for the calculation.
struct TCorrespondanceDiagnostics : TCorrespondanceBaseXML {
    // Built with no generators and no resource links, so it knows no resource type. The comparison
    // test therefore strips the ref from its resource reason.
    TCorrespondanceDiagnostics() : TCorrespondanceBaseXML({}, {}) {}
    // Only the message is kept, in the order of arrival. The tests match the whole list, so a
    // change in the order of the reports shows as well.
    void AjouterErreur(const QString &, uint32_t, const QString &AMessage) override {
        Erreurs.append(AMessage);
    }
    QStringList Erreurs;
};

// The overrides return neutral values: the domain unchanged, no diagnostics, no course or resource
// numbers. The tests fill the reason lists by hand or from XML, so no result here depends on a
// real calculation.
struct TDiagnosticEssai : TConteneurDiagnostic {
    using TConteneurDiagnostic::TConteneurDiagnostic;
    TypeDomaine DomaineEvaluation(TBaseXi &, uint32_t, TypeDomaine ADomaine) override {
        return ADomaine;
    }
    std::unique_ptr<TDiagnostics> CalculerDiagnostics(TBaseXi &, uint32_t, TypeDomaine) override {
        return nullptr;
    }
    QList<uint32_t> DiagnosticsCours(TBaseXi &, uint32_t, TypeDomaine,
                                     const TDiagnostics &) override {
        return {};
    }
    QList<uint32_t> DiagnosticsRessource(TBaseXi &, uint32_t, const TypeRessourceCours &,
                                         TypeDomaine, const TDiagnostics &) override {
        return {};
    }
};

// The reason element written for the calculation diagnostic AValeur at place 0.
QString ElementEcrit(TypeDiagnostic AValeur) {
    TDiagnosticEssai c(1, nullptr);
    // With 8 places a day and one open day, place 0 is day 0, place 0, which is why the expected
    // elements all carry places="(0; 0)".
    c.FPlacesJour = 8;
    c.FNBJoursOuvres = 1;
    // The reason is stored as an index found from the descriptor, not as the TypeDiagnostic value
    // itself. Values with equal descriptors therefore end up as the same reason.
    c.AjouterPlaceEchec(0, IndiceDiagnostic(TableDiagnostics()[AValeur]), c.FEchecCours);
    TPtr<IElementXml> cours = ElementEssai(u"<Cours/>"_s);
    c.LectureEcritureXML(true, cours);
    return cours->xml();
}

} // namespace

// Each calculation diagnostic is written as its kind with the fields that tell it apart;
// those without a kind of their own get one named after them.
TEST(ConteneurDiagnostic, CorrespondanceDesDiagnostics) {
    // A kind's variants differ only by attributes, and an attribute is left out where there is
    // nothing to tell. The SoirQ value gives semaines="Q" and moment="soir", while the
    // MatinOuSoirAB one gives a moment and no semaines.
    const struct {
        TypeDiagnostic Valeur;
        const char16_t *Element;
    } cas[] = {
        {DiagOccupe, u"<Occupe places=\"(0; 0)\"/>"},
        {DiagMaximumHoraireRessourceSoirQ,
         u"<MaximumHoraireRessource places=\"(0; 0)\" semaines=\"Q\" moment=\"soir\"/>"},
        {DiagMaximumHoraireMatiereMatinOuSoirAB,
         u"<MaximumHoraireMatiere places=\"(0; 0)\" moment=\"matinousoir\"/>"},
        {DiagMatieresIncompatiblesDeuxJours,
         u"<MatieresIncompatibles places=\"(0; 0)\" moment=\"deuxjours\"/>"},
        {DiagIndisponibiliteSoupleSalle,
         u"<IndisponibiliteSouple places=\"(0; 0)\" genre=\"Salle\"/>"},
        {DiagIndisponibiliteSoupleProf,
         u"<IndisponibiliteSouple places=\"(0; 0)\" genre=\"Professeur\"/>"},
        {DiagSitesIncompatiblesNbTransitionsHebdo,
         u"<SitesIncompatibles places=\"(0; 0)\" sites=\"nbtransitions\"/>"},
        {DiagRemplacementHorsPriorite2, u"<Remplacement places=\"(0; 0)\"/>"},
        {DiagDemiPensionPasDeServiceSeul, u"<DemiPensionPasDeServiceSeul places=\"(0; 0)\"/>"},
        {DiagConseilOccupeOOVerrou, u"<ConseilOccupeOOVerrou places=\"(0; 0)\"/>"},
        {DiagMatieresEcartDj, u"<MatieresEcartDj places=\"(0; 0)\"/>"},
        {DiagOccupePermanence, u"<OccupePermanence places=\"(0; 0)\"/>"},
    };
    // The text is searched for rather than compared whole, because the reason sits inside the
    // Cours and Diagnostic elements.
    for (const auto &c : cas)
        EXPECT_TRUE(ElementEcrit(c.Valeur).contains(QStringView(c.Element)))
            << int(c.Valeur) << " " << ElementEcrit(c.Valeur).toStdString();
    // Every calculation diagnostic has a descriptor that reads back as itself.
    for (int v = 0; v < NombreDiagnostics; ++v) {
        const QString e = ElementEcrit(TypeDiagnostic(v));
        TDiagnosticEssai relu(1, nullptr);
        relu.LectureEcritureXML(false, ElementEssai(e));
        ASSERT_EQ(relu.FEchecCours.size(), 1) << e.toStdString();
        // Descriptors are compared, not v with the index read: two values sharing a descriptor are
        // written alike, so the XML cannot tell which of them it came from.
        EXPECT_EQ(TableDiagnostics()[qsizetype(relu.FEchecCours[0].Diagnostic)],
                  TableDiagnostics()[v])
            << e.toStdString();
    }
}

// Places by day: place 9 of 8 a day is place 1 of day 1; written as runs of equal days.
TEST(ConteneurDiagnostic, PlacesParJour) {
    TDiagnosticEssai c(1, nullptr);
    c.FPlacesJour = 8;
    c.FNBJoursOuvres = 6;
    // 9 = 1 * 8 + 1, hence day 1, place 1. Places has one set per open day, so its size is 6
    // although a single day is filled.
    c.AjouterPlaceEchec(9, 5, c.FEchecCours);
    ASSERT_EQ(c.FEchecCours.size(), 1);
    EXPECT_EQ(c.FEchecCours[0].Places.size(), 6);
    EXPECT_EQ(c.FEchecCours[0].Places[1], (TypeEnsembleCardinal{1}));
    c.FEchecCours.clear();
    // Days 0 to 4 each receive places 0 and 1. Place 40 = 5 * 8 + 0 then gives day 5 place 0
    // alone, so the text has one run "(0..4; 0..1)" followed by "(5; 0)". All eleven additions
    // share the reason 5 and gather in one entry.
    for (uint32_t j = 0; j < 5; ++j)
        for (uint32_t p = 0; p < 2; ++p) c.AjouterPlaceEchec(j * 8 + p, 5, c.FEchecCours);
    c.AjouterPlaceEchec(40, 5, c.FEchecCours);
    EXPECT_EQ(EnsemblesCardinalVersTexte(c.FEchecCours[0].Places), u"(0..4; 0..1), (5; 0)"_s);
}

// Resources' elements come first; read back in any order; a course without reason writes an
// empty element, and one read without any writes none.
TEST(ConteneurDiagnostic, LectureEcritureEtComparaison) {
    // Occupe stands first here but is written last, after the two resources. The Inconnu element
    // is skipped without an error and does not come back. The Salle without ref is kept under
    // number 0, and is written again without a ref.
    const QString texte =
        u"<Cours><Diagnostic><Occupe places=\"(1; 2)\"/>"
        u"<Classe ref=\"3\"><VoeuRessource places=\"(0; 0..1)\"/></Classe>"
        u"<Salle><IndisponibiliteSouple places=\"(0; 1)\" genre=\"Salle\"/></Salle>"
        u"<Inconnu/></Diagnostic></Cours>"_s;
    TDiagnosticEssai lu(1, nullptr);
    lu.LectureEcritureXML(false, ElementEssai(texte));
    ASSERT_EQ(lu.FEchecRessource.size(), 2);
    EXPECT_EQ(lu.FEchecRessource[0].Num, 3u);
    EXPECT_EQ(lu.FEchecRessource[1].Num, 0u) << "no ref";
    TPtr<IElementXml> ecrit = ElementEssai(u"<Cours/>"_s);
    lu.LectureEcritureXML(true, ecrit);
    EXPECT_EQ(ecrit->xml(),
              u"<Cours><Diagnostic><Classe ref=\"3\"><VoeuRessource places=\"(0; 0..1)\"/>"
              u"</Classe><Salle><IndisponibiliteSouple places=\"(0; 1)\" genre=\"Salle\"/>"
              u"</Salle><Occupe places=\"(1; 2)\"/></Diagnostic></Cours>"_s);

    // The Diagnostic element is absent after a read that found none, which keeps such a document
    // unchanged by a round trip.
    TDiagnosticEssai sans(1, nullptr);
    sans.LectureEcritureXML(false, ElementEssai(u"<Cours/>"_s));
    TPtr<IElementXml> rien = ElementEssai(u"<Cours/>"_s);
    sans.LectureEcritureXML(true, rien);
    EXPECT_EQ(rien->xml(), u"<Cours/>"_s);

    // Compared with a changed copy: a missing reason and a diverging one are reported.
    // (A resource's number goes through the correspondence, which carries no type here.)
    const QString compare = QString(texte).replace(u" ref=\"3\""_s, QString());
    TCorrespondanceDiagnostics k;
    TDiagnosticEssai propre(1, &k);
    propre.LectureEcritureXML(false, ElementEssai(compare));
    TDiagnosticEssai autre(1, &k);
    autre.LectureEcritureXML(
        false, ElementEssai(u"<Cours><Diagnostic><Occupe places=\"(1; 3)\"/>"
                            u"<Recreation places=\"(0; 0)\"/></Diagnostic></Cours>"_s));
    EXPECT_TRUE(propre.CompareInfo(autre)) << "the lines are the verdict";
    // Two resource reasons stand against none, place 2 against place 3 for the same Occupe, and
    // one course reason against two. In the diverging line the container's own places come before
    // the other's.
    EXPECT_EQ(k.Erreurs,
              (QStringList{u"Diagnostic: nombre différents de diagnostic ressource"_s,
                           u"Diagnostic divergent: Occupe (1; 2)<>(1; 3)"_s,
                           u"Diagnostic cours erreur"_s, u"Diagnostic : nombres différents"_s}));
    // The three containers share one correspondence, so the earlier messages must go before an
    // equal pair can be shown to add none.
    k.Erreurs.clear();
    TDiagnosticEssai meme(1, &k);
    meme.LectureEcritureXML(false, ElementEssai(compare));
    propre.CompareInfo(meme);
    EXPECT_TRUE(k.Erreurs.isEmpty()) << k.Erreurs.join(u'\n').toStdString();
}
