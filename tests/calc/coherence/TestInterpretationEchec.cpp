/*
 * Checks how a recorded failure becomes what the user reads: a description, the name of the
 * resource, details in HTML and a list of suggestions, all in French. The Echec helper fills a
 * TVEchec and wraps it in an access object, and CreerInterpretation picks the class of
 * interpretation from the test mode and the diagnostics. The texts are compared in full in most
 * cases, so a change of wording, blank or order shows up here. The base supplies the names, and
 * its grid settings decide between "semaine" and "cycle". Groups of courses are interpreted by a
 * class built directly, without a failure record.
 */
#include "calc/coherence/InterpretationEchec.h"

#include "calc/EcoleCalculEssai.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

// Base shared by these tests: one teacher, whose name holds a character that HTML must escape, and
// one class with two parts. It is built anew for each test, so a test may change it freely.
struct TInterpretationEssai : TEcoleCalculEssai {
    uint32_t Prof1 = 0, Classe1 = 0, PartieA = 0, PartieB = 0;
    void SetUp() override {
        SemainesAB(10);
        Construire([&] {
            Prof1 = Prof(u"Martin & Fils"_s);
            Classe1 = Classe(u"6A"_s);
            PartieA = Partie(Classe1, u"G1"_s);
            PartieB = Partie(Classe1, u"G2"_s);
        });
    }
    static std::unique_ptr<TVerificateurEchecAcces>
    Echec(TypeVModeTest AMode, G AGenre, uint32_t ANumero, const TypeDiagnostics &ADiagnostics,
          const std::function<void(TVEchec &)> &AModifier = {}) {
        // The record is local and gone when the function returns, so the access object has to
        // carry its own copy of what the interpretation reads later.
        TVEchec e(nullptr, ADiagnostics);
        e.FModeTest = AMode;
        e.FGenreRessource = AGenre;
        e.FNumeroXi = ANumero;
        // The default argument is an empty function, and calling it would throw.
        if (AModifier) AModifier(e);
        return std::make_unique<TVerificateurEchecAcces>(e);
    }
    std::unique_ptr<TInterpretationEchec>
    Interpretation(std::unique_ptr<TVerificateurEchecAcces> A) {
        // Takes ownership of the failure, which is why tests that need the same failure twice
        // build it twice.
        return TInterpretationEchec::CreerInterpretation(*Base, std::move(A));
    }
};

} // namespace

TEST_F(TInterpretationEssai, ChoixDeLInterpretation) {
    // Three inputs give no interpretation, so callers must test the pointer: no failure, a failure
    // without diagnostics, and the mode for groups of courses, whose interpretation is constructed
    // directly in GroupeDeCours.
    EXPECT_EQ(Interpretation(nullptr), nullptr);
    EXPECT_EQ(Interpretation(Echec(VTestRessource, G::Professeur, Prof1, {})), nullptr);
    EXPECT_EQ(Interpretation(Echec(VTestDispoClique, G::Professeur, Prof1, {DiagOccupe})), nullptr);
    struct Cas {
        TypeVModeTest mode;
        TypeDiagnostics diagnostics;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*attendu)(const TInterpretationEchec *);
    };
    // The mode chooses between one resource, two crossed resources, a single course and subject
    // constraints. For the first two, the diagnostics then choose the variant: occupation and
    // unavailabilities alone give the occupation one, and a maximum or guaranteed free time gives
    // the maxima one.
    const Cas cas[] = {
        {VTestRessource,
         {DiagOccupe, DiagIndisponibiliteCours},
         [](const TInterpretationEchec *I) {
             return dynamic_cast<const TInterpretationEchecSimpleOccupation *>(I) != nullptr;
         }},
        {VTestEquipePedagogique,
         {DiagOccupe, DiagMaximumHoraireRessourceMatinAB},
         [](const TInterpretationEchec *I) {
             return dynamic_cast<const TInterpretationEchecSimpleMaxima *>(I) != nullptr;
         }},
        {VTestServiceProf,
         {DiagIndisponibiliteDureRessource},
         [](const TInterpretationEchec *I) {
             // A dynamic_cast also accepts derived classes, so the second cast is needed to rule
             // out the maxima variant.
             return dynamic_cast<const TInterpretationEchecCroiseOccupation *>(I) != nullptr &&
                    dynamic_cast<const TInterpretationEchecCroiseMaxima *>(I) == nullptr;
         }},
        {VTestServiceProf,
         {DiagPlageHoraireGarantie},
         [](const TInterpretationEchec *I) {
             return dynamic_cast<const TInterpretationEchecCroiseMaxima *>(I) != nullptr;
         }},
        {VTestCoursSansPlace,
         {DiagOccupe},
         [](const TInterpretationEchec *I) {
             return dynamic_cast<const TInterpretationEchecCoursNonPlacable *>(I) != nullptr;
         }},
        {VTestContrainteMatiere,
         {DiagMatieresIncompatiblesJournee},
         [](const TInterpretationEchec *I) {
             return dynamic_cast<const TInterpretationEchecMatiere *>(I) != nullptr;
         }},
    };
    for (const Cas &k : cas) {
        auto i = Interpretation(Echec(k.mode, G::Classe, Classe1, k.diagnostics));
        // Stops the test here on null, before the pointer is used.
        ASSERT_NE(i, nullptr) << int(k.mode);
        EXPECT_TRUE(k.attendu(i.get())) << int(k.mode);
    }
}

TEST_F(TInterpretationEssai, HashDesChampsDIdentite) {
    auto echec = [&](TypeVModeTest AMode, std::initializer_list<uint32_t> AParties) {
        return Echec(AMode, G::Classe, Classe1, {DiagOccupe, DiagIndisponibiliteCours},
                     [&](TVEchec &E) {
                         E.FDomaine = Semaines(1, 4);
                         E.SetNumerosPartieDeClasse(std::vector<uint32_t>(AParties));
                         E.SetNumerosMatiere(std::vector<uint32_t>{7, 9});
                     });
    };
    // Two failures built separately from the same values must share a hash; dropping PartieB must
    // change it.
    const uint32_t h = TInterpretationEchec::GetHash(*echec(VTestRessource, {PartieA, PartieB}));
    EXPECT_EQ(h, TInterpretationEchec::GetHash(*echec(VTestRessource, {PartieA, PartieB})));
    EXPECT_NE(h, TInterpretationEchec::GetHash(*echec(VTestRessource, {PartieA})));
    // Outside the resource and subject checks the parts are not part of the identity.
    EXPECT_EQ(TInterpretationEchec::GetHash(*echec(VTestEquipePedagogique, {PartieA})),
              TInterpretationEchec::GetHash(*echec(VTestEquipePedagogique, {PartieB})));

    // The bytes: diagnostics (10), genre, number, domain (8), service genre, first service
    // resource, first subject, then the parts; zlib's crc32 continued from FFFFFFFF.
    QByteArray o(10, '\0');
    // A diagnostic d takes bit d % 8 of byte d / 8, so member 10 would be bit 2 of byte 1.
    o[DiagOccupe / 8] = char(o[DiagOccupe / 8] | (1 << (DiagOccupe % 8)));
    o[DiagIndisponibiliteCours / 8] =
        char(o[DiagIndisponibiliteCours / 8] | (1 << (DiagIndisponibiliteCours % 8)));
    // Lowest byte first, whatever the machine: 0x01020304 is written as 04 03 02 01.
    auto u32 = [&](uint32_t V) {
        for (int i = 0; i < 4; ++i) o.append(char(V >> (8 * i)));
    };
    o.append(char(G::Classe));
    u32(Classe1);
    const uint64_t d = Semaines(1, 4).Valeur;
    // The 64-bit set of weeks goes in as two halves, the low one first.
    u32(uint32_t(d));
    u32(uint32_t(d >> 32));
    // This failure sets no service resource, so the genre is the default Groupe and the number
    // after it is 0.
    o.append(char(G::Groupe));
    u32(0);
    // Of the subjects 7 and 9 only the first enters the hash, so failures that differ in their
    // later subjects alone share it.
    u32(7);
    // Parts are hashed in ascending order, so the order in which they were given has no effect.
    u32(std::min(PartieA, PartieB));
    u32(std::max(PartieA, PartieB));
    // The starting value is part of the result: the usual crc32 start of 0 would give another
    // hash. The cast is there because zlib returns an unsigned long, which can be wider than 32
    // bits.
    EXPECT_EQ(h, uint32_t(crc32(0xFFFFFFFFul, reinterpret_cast<const Bytef *>(o.constData()),
                                uInt(o.size()))));
}

TEST_F(TInterpretationEssai, UneRessourceOccupee) {
    struct Cas {
        TypeDiagnostics diagnostics;
        // The number of service resources changes the sentence: with two, the unavailabilities are
        // said to be common to all the teachers, while with one the sentence stops before that.
        // The suggestion stays the same.
        int services;
        bool enCycle;
        const char16_t *description, *suggestion;
    };
    const Cas cas[] = {
        {{DiagIndisponibiliteCours},
         0,
         false,
         u"Le professeur a trop d'indisponibilités pour permettre le placement de tous ses cours "
         u"au vu des indisponibilités communes à tous les cours.",
         u"- Diminuer les indisponibilités des cours du professeur"},
        {{DiagIndisponibiliteDureRessource},
         2,
         false,
         u"Le professeur a trop d'indisponibilités pour permettre le placement de tous ses cours "
         u"au vu des indisponibilités communes à tous les professeurs.",
         u"- Diminuer les indisponibilités du professeur"},
        {{DiagIndisponibiliteDureRessource},
         1,
         false,
         u"Le professeur a trop d'indisponibilités pour permettre le placement de tous ses cours.",
         u"- Diminuer les indisponibilités du professeur"},
        {{DiagIndisponibiliteDureRessource, DiagIndisponibiliteCours},
         2,
         false,
         u"Le professeur a trop d'indisponibilités pour permettre le placement de tous ses cours "
         u"au vu des indisponibilités communes à tous les professeurs et à tous les cours.",
         u"- Diminuer les indisponibilités des cours ou du professeur"},
        {{DiagOccupe},
         0,
         false,
         u"Le professeur a plus de cours que de places dans la semaine.",
         u"- Diminuer la durée des cours du professeur"},
        {{DiagOccupe},
         0,
         true,
         u"Le professeur a plus de cours que de places dans le cycle.",
         u"- Diminuer la durée des cours du professeur"},
    };
    for (const Cas &k : cas) {
        // Set for each row, because the setting stays in the base and a row left in cycle mode
        // would change the wording of the next one.
        Base->ParametresGrille->SetGrillesTavEnCycle(k.enCycle ? TMG_CycleAvecferies
                                                               : TMG_CycleHebdomadaire);
        auto i = Interpretation(
            Echec(VTestRessource, G::Professeur, Prof1, k.diagnostics, [&](TVEchec &E) {
                std::vector<uint32_t> s;
                // Two different numbers are enough here. The second, Classe1 + 1, was not created
                // as a class, and the expected texts name none of these resources.
                for (int n = 0; n < k.services; ++n) s.push_back(Classe1 + uint32_t(n));
                E.SetNumerosRessourceService(s);
                E.FGenreRessourceService = G::Classe;
            }));
        EXPECT_EQ(i->GetDescription(), QString::fromUtf16(k.description));
        // Compares the whole list, so an extra suggestion fails as much as a missing one.
        EXPECT_EQ(i->GetSuggestions(), QStringList{QString::fromUtf16(k.suggestion)});
    }
}

TEST_F(TInterpretationEssai, NomsEchappesEtPartiesDeClasse) {
    auto prof = Interpretation(Echec(VTestRessource, G::Professeur, Prof1, {DiagOccupe}));
    // The name goes into HTML, so its ampersand must come out as an entity.
    EXPECT_TRUE(prof->GetNomRessource().contains(u"Martin &amp; Fils"_s))
        << prof->GetNomRessource().toStdString();
    // The label follows the number of parts, plural for two and singular for one. Without parts
    // the line is left out altogether.
    const std::pair<std::vector<uint32_t>, QString> cas[] = {
        {{PartieA, PartieB}, u"<p>&nbsp;&nbsp;Parties : G1, G2</p>"_s},
        {{PartieA}, u"<p>&nbsp;&nbsp;Partie : G1</p>"_s},
        {{}, QString()},
    };
    for (const auto &[parties, ligne] : cas) {
        auto i = Interpretation(Echec(VTestRessource, G::Classe, Classe1, {DiagOccupe},
                                      [&](TVEchec &E) { E.SetNumerosPartieDeClasse(parties); }));
        const QString nom = i->GetNomRessource();
        EXPECT_TRUE(nom.startsWith(u"<p>"_s) && nom.contains(u" : 6A</p>"_s)) << nom.toStdString();
        // Takes what follows the first closing tag, whose length is 4, so the comparison covers
        // the line of the parts and nothing before it.
        EXPECT_EQ(nom.mid(nom.indexOf(u"</p>"_s) + 4), ligne);
    }
}

TEST_F(TInterpretationEssai, VerbeDeLaDureeNonPlacee) {
    // Charges in half places; the test grid's place is an hour.
    struct Cas {
        uint32_t charge, nonPlacee;
        const char16_t *fin;
    };
    // Three half places make 1h30, which takes the singular. From 2h00 the verb is plural, and
    // 0h00 is plural too.
    const Cas cas[] = {
        {10, 3, u"1h30 ne pourra pas être placée"},
        {40, 20, u"10h00 ne pourront pas être placées"},
        {10, 0, u"0h00 ne pourront pas être placées"},
        {10, 4, u"2h00 ne pourront pas être placées"},
    };
    for (const Cas &k : cas) {
        auto i = Interpretation(
            Echec(VTestRessource, G::Professeur, Prof1, {DiagOccupe}, [&](TVEchec &E) {
                E.FCharge = k.charge;
                E.FChargeNonPlacee = k.nonPlacee;
            }));
        const QString d = i->GetDetailHTML();
        // No course number was given to the record, so the count is 0 although there is a charge
        // to place.
        EXPECT_TRUE(d.startsWith(u"<br/><p>Nombre de cours : 0</p><p>Durée à placer : "_s))
            << d.toStdString();
        EXPECT_TRUE(d.endsWith(u"<p>&raquo; "_s + QString::fromUtf16(k.fin))) << d.toStdString();
    }
}

TEST_F(TInterpretationEssai, MaximaNommes) {
    Construire([&] {
        // The limits live in a record of their own that the teacher refers to by number. It is
        // read, changed and written back whole, so its other constraints are kept.
        const uint32_t n = Base->XiProfesseur->GetExistant(Prof1).NumeroContraintes;
        TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
        c.MaxHeuresParJour = 6;
        c.MaxHeuresMatin = 4;
        c.MaxHeuresApresMidi = 4;
        Base->XiContraintesProfesseur->Modifier(n, c);
    });
    struct Cas {
        TypeDiagnostics diagnostics;
        const char16_t *description;
    };
    // Two of the three maxima are named one by one, but all three together shorten to "Les maxima
    // horaires". As soon as a second family is present the sentence starts with "La combinaison",
    // its verb turns singular, and the families are joined by commas with "et" before the last.
    const Cas cas[] = {
        {{DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB},
         u"Les maxima horaires journée et matin ne permettent pas le placement de tous les cours."},
        {{DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
          DiagMaximumHoraireRessourceSoirAB},
         u"Les maxima horaires ne permettent pas le placement de tous les cours."},
        {{DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
          DiagPoidsPedagogiquesJournee, DiagIndisponibiliteDureRessource},
         u"La combinaison des maxima horaires journée et matin, des poids pédagogiques et des "
         u"indisponibilités ne permet pas le placement de tous les cours."},
        {{DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee},
         u"La combinaison des plages libres garanties et des 1/2 journées de travail ne permet "
         u"pas le placement de tous les cours."},
    };
    for (const Cas &k : cas) {
        auto i = Interpretation(Echec(VTestRessource, G::Professeur, Prof1, k.diagnostics));
        EXPECT_EQ(i->GetDescription(), QString::fromUtf16(k.description));
    }
    auto i = Interpretation(Echec(VTestRessource, G::Professeur, Prof1,
                                  {DiagMaximumHoraireRessourceMatinAB, DiagPoidsPedagogiquesSoir}));
    // The suggestions follow the families: one line for the maxima, two for the teaching weights,
    // and the duration of the courses last.
    EXPECT_EQ(
        i->GetSuggestions(),
        (QStringList{u"- Augmenter les maxima horaires du professeur"_s,
                     u"- Augmenter les limites des poids pédagogiques "_s,
                     u"- Diminuer les poids pédagogiques de certaines matières du professeur"_s,
                     u"- Diminuer la durée des cours du professeur"_s}));
}

TEST_F(TInterpretationEssai, DeuxRessourcesCroisees) {
    auto echec = [&](const TypeDiagnostics &ADiagnostics) {
        return Interpretation(
            Echec(VTestServiceProf, G::Professeur, Prof1, ADiagnostics, [&](TVEchec &E) {
                // The teacher is the resource of the failure and the class its service resource;
                // the texts name them in that order.
                E.FGenreRessourceService = G::Classe;
                E.SetNumerosRessourceService(std::vector<uint32_t>{Classe1});
            }));
    };
    // The expected description says "semaine", so the test sets the weekly grid itself and does
    // not rely on the state of the base.
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleHebdomadaire);
    auto occupe = echec({DiagOccupe});
    EXPECT_EQ(
        occupe->GetDescription(),
        u"Le professeur et la classe ont plus de cours communs que de places dans la semaine."_s);
    EXPECT_EQ(
        occupe->GetSuggestions(),
        QStringList{u"- Diminuer la durée des cours communs du professeur et de la classe"_s});
    EXPECT_EQ(echec({DiagIndisponibiliteDureRessource})->GetSuggestions(),
              QStringList{u"- Diminuer les indisponibilités du professeur et/ou de la classe"_s});
    auto maxima = echec({DiagDemiJourneeTravaillee});
    EXPECT_EQ(maxima->GetDescription(),
              u"Les contraintes cumulées du professeur et de la classe ne permettent pas le "
              u"placement de tous leurs cours communs."_s);
    // Neither has guaranteed free time: the line keeps its blank before the empty who.
    EXPECT_EQ(echec({DiagPlageHoraireGarantie})->GetSuggestions().first(),
              u"- Diminuer les plages horaires garanties "_s);
}

TEST_F(TInterpretationEssai, CoursNonPlacable) {
    const struct {
        TypeDiagnostics diagnostics;
        const char16_t *description;
    } cas[] = {
        {{DiagOccupe}, u"Le cours ne peut pas être placé."},
        {{DiagOccupe, DiagRecreation, DiagIndisponibiliteCours},
         u"Le cours ne peut pas être placé du fait des récréations, des indisponibilités du "
         u"cours."},
        {{DiagDemiPensionPasDeService},
         u"Le cours ne peut pas être placé du fait de la demi-pension."},
    };
    // DiagOccupe is never given as a cause: alone it leaves the bare sentence, and beside others
    // it is skipped. Here the causes are joined by commas alone, without a final "et".
    for (const auto &k : cas)
        EXPECT_EQ(Interpretation(Echec(VTestCoursSansPlace, G::Groupe, 12345, k.diagnostics))
                      ->GetDescription(),
                  QString::fromUtf16(k.description));
    // No course 12345 was created, so its name is an empty paragraph, yet the rest of the
    // interpretation must still work. The suggestions tied to the causes come before the two
    // general ones.
    auto absent = Interpretation(Echec(VTestCoursSansPlace, G::Groupe, 12345,
                                       {DiagRecreation, DiagIndisponibiliteDureRessource}));
    EXPECT_EQ(absent->GetNomRessource(), u"<p></p>"_s);
    EXPECT_EQ(absent->GetSuggestions(),
              (QStringList{u"- Permettre au cours de ne pas respecter les récréations"_s,
                           u"- Diminuer les indisponibilités de ses ressources"_s,
                           u"- Diminuer la durée du cours"_s,
                           u"- Scinder le cours en plusieurs cours"_s}));
    // In this mode the number in the failure is that of a course, so it is the course to extract,
    // even when the base has no such course.
    EXPECT_EQ(absent->CoursAExtraire(), TypeEnsembleCardinal::Create({12345u}));
}

TEST_F(TInterpretationEssai, ContraintesMatieresDUneClasse) {
    uint32_t maths = 0, sport = 0;
    Construire([&] {
        maths = Matiere(u"Maths"_s);
        sport = Matiere(u"EPS <2>"_s);
    });
    // A function and not a value, because each interpretation consumes its failure and the hash
    // comparison below needs two equal ones.
    auto echec = [&] {
        return Echec(VTestContrainteMatiere, G::Classe, Classe1, {DiagMatieresIncompatiblesJournee},
                     [&](TVEchec &E) {
                         E.SetNumerosMatiere(std::vector<uint32_t>{maths, sport});
                         E.SetNumerosPartieDeClasse(std::vector<uint32_t>{PartieA});
                     });
    };
    auto i = Interpretation(echec());
    EXPECT_EQ(i->GetDescription(),
              u"Les contraintes de la classe ne permettent pas le placement de tous les cours."_s);
    // The subject name holds angle brackets and must come out escaped. The parts come before the
    // subjects.
    EXPECT_TRUE(i->GetNomRessource().endsWith(
        u"<p>&nbsp;&nbsp;Partie : G1</p><p>Matières : Maths, EPS &lt;2&gt;</p>"_s))
        << i->GetNomRessource().toStdString();
    EXPECT_EQ(i->GetSuggestions(),
              (QStringList{u"- Rendre les contraintes matières moins contraignantes "_s,
                           u"- Diminuer la durée des cours "_s}));
    EXPECT_EQ(i->GetHash(), Interpretation(echec())->GetHash());
    // The closure reaches beyond the recorded diagnostics: the failure holds
    // DiagMatieresIncompatiblesJournee alone, and the set returned also contains
    // DiagMatieresEcartDj.
    EXPECT_TRUE(i->GetClotureDiagnostics().Contient(DiagMatieresEcartDj));
}

TEST_F(TInterpretationEssai, GroupeDeCours) {
    const TypeEnsembleRessourceEx ressources = TypeEnsembleRessourceEx::Create(
        {RessourceEx(ProfesseurEx, Prof1), RessourceEx(ClasseEx, Classe1)});
    // Receives its courses, resources, weeks and durations directly, with no failure record behind
    // it. The last two arguments are whole hours on this grid, 6 to place and 5 placeable, unlike
    // the charges of a TVEchec, where 3 reads as 1h30.
    TInterpretationEchecDispoClique i(*Base, TypeEnsembleCardinal::Create({4u, 5u}), ressources,
                                      Semaines(1, 10), TypeGenrePeriode::SemaineA, 6, 5);
    EXPECT_EQ(i.ModeRessource(), 3);
    // The hash is 0 for a group of courses, so it cannot tell two groups apart.
    EXPECT_EQ(i.GetHash(), 0u);
    EXPECT_TRUE(i.GetNomRessource().startsWith(u"<p>Martin &amp; Fils"_s))
        << i.GetNomRessource().toStdString();
    EXPECT_TRUE(i.GetNomRessource().endsWith(u", 6A</p>"_s)) << i.GetNomRessource().toStdString();
    // The unplaced duration is the difference, 6 - 5 = 1h00, which takes the singular like 1h30.
    // The number of courses is the size of the set passed in, here 4 and 5, which were never
    // created.
    EXPECT_EQ(
        i.GetDetailHTML(),
        u"<br/><p>Nombre de cours : 2</p><p>Durée à placer : 6h00 (Semaine A)</p><p>Durée "
        u"plaçable : <span style=\"color: red;\">5h00 (Semaine A)</span></p><p>&raquo; 1h00 ne "
        u"pourra pas être placée"_s);
    EXPECT_EQ(i.GetSuggestions(),
              (QStringList{u"- Diminuer les indisponibilités des ressources"_s,
                           u"- Diminuer les indisponibilités des cours communs "_s,
                           u"- Diminuer la durée des cours "_s}));
    EXPECT_EQ(i.GetClotureDiagnostics(), TInterpretationEchec::FamilleIndisponibilite());
}
