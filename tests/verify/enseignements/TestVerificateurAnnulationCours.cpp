/*
 * Checks which course cancellations the verifier deletes and which it repairs. The first fixture
 * uses a plain school year to try cancellations that are wrong in themselves, by cause, by weeks
 * or by the status of the course. The second adds classes, their parts and absences, to try
 * cancellations that no longer fit the absence behind them. Deletions work there without a
 * service, while a change of domain goes through a direct cancellation service, played by a fake
 * that can be told to refuse.
 */
#include "verify/enseignements/VerificateurAnnulationCours.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"

#include "school/requetes/ElevesEssai.h"

#include "verify/contrats/ServiceAnnulationCours.h"

#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include "core/socle/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Over a school year, which holds the cancelled weeks of a sound cancellation.
struct VerificateurAnnulationCours : TAnneeScolaireEssai {
    // A placed normal course over weeks 1 to 10.
    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        // AModifier runs after the defaults, so a case can override any of them; an empty function
        // leaves the course as it is.
        return CreerCours(*Base, Semaines(1, 10), [&](TypeCours &c) {
            c.Etat = Pose;
            c.Place = 3;
            c.DomaineCours = Semaines(1, 10);
            if (AModifier) AModifier(c);
        });
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAnnulationCours>(*Base, Base->XiAnnulationCours,
                                                           ACorriger);
    }
};

TEST_F(VerificateurAnnulationCours, LesAnnulationsTemporairesEtNonAnnulablesSontSupprimees) {
    struct TCas {
        const char *Nom;
        std::function<void(TypeCours &)> Cours;
        TypeCauseAnnulationCours Cause;
        TypeDomaine Domaine;
        const char16_t *Message; // nullptr: sound
    };
    // The course covers weeks 1 to 10. Weeks 2 and 3 lie inside, while 9 to 12 runs past the end
    // by two weeks and is refused as a whole rather than cut to 9 and 10. The double space in two
    // of the messages belongs to the expected text.
    const TCas cas[] = {
        {"saine", {}, cacManuelle, Semaines(2, 3), nullptr},
        {"temporaire",
         {},
         cacTemporaire,
         Semaines(2, 3),
         u"Annulation temporaire restée dans la base"},
        {"hors domaine",
         {},
         cacManuelle,
         Semaines(9, 12),
         u"Cours non annulable :  domaine incompatible"},
        {"conseil", [](TypeCours &c) { c.StatutCours = ConseilDeClasse; }, cacManuelle,
         Semaines(2, 3), u"Cours non annulable :  statut invalide"},
    };
    for (const TCas &c : cas) {
        // Each case gets its own course. The sound cancellation comes first and stays in the table
        // for the later turns, while a faulty one must be gone by the end of its own.
        const uint32_t a = AnnulerCours(*Base, Cours(c.Cours), c.Cause, c.Domaine);
        const QString texte = Verifier(true);
        if (c.Message) {
            EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Message)))
                << c.Nom << texte.toStdString();
            EXPECT_FALSE(Base->XiAnnulationCours->Existe(a)) << c.Nom;
        } else {
            EXPECT_TRUE(texte.isEmpty()) << c.Nom << texte.toStdString();
            EXPECT_TRUE(Base->XiAnnulationCours->Existe(a)) << c.Nom;
        }
    }
}

// The cancellation rows' service on its table: a domain change writes the domain added.
class TFauxAnnulationsDirectes : public TObjetInterfacable, public IServiceAnnulationCoursDirect {
    TAV_INTERFACES(TFauxAnnulationsDirectes, TObjetInterfacable, IServiceAnnulationCoursDirect)
public:
    explicit TFauxAnnulationsDirectes(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // When true, ModifierDomaine throws before it reads or writes the row, though the call is
    // still noted.
    bool Refuser = false;

    // This method and the other stubs below only satisfy the interface: they change no row and
    // leave nothing in Appels.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        return {};
    }
    TPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t>, const TypeDomaine &,
                                           const TypeDomaine &,
                                           TypeOptionOperationTableau) override {
        return {};
    }
    uint32_t Creer(uint32_t, TypeCauseAnnulationCours, uint32_t, const TypeDomaine &) override {
        return 0;
    }
    TPtr<IResultat> SupprimerAuteurTableau(std::span<const uint32_t>,
                                           TypeOptionOperationTableau) override {
        return {};
    }
    void ModifierDomaine(uint32_t AAnnulation, const TypeDomaine &,
                         const TypeDomaine &AAjoute) override {
        Appels.append(u"ModifierDomaine %1"_s.arg(AAnnulation));
        if (Refuser) throw Exception(u"annulation verrouillée"_s);
        TypeAnnulationCours r = FBase.XiAnnulationCours->GetExistant(AAnnulation);
        // The added domain replaces the old one instead of being joined to it. In the test below a
        // cancellation of the whole year must come down to week 2; a union would leave it at the
        // whole year.
        r.DomaineAnnulation = AAjoute;
        FBase.XiAnnulationCours->Modifier(AAnnulation, r);
    }

private:
    TBaseViVur &FBase;
};

// Three weeks of September 2018, classes 6A and 6B and their halves; courses over the year's
// weeks; absences of the second week.
struct CausesDAnnulation : TElevesEssai {
    uint32_t Motif = 0;
    // Filled in by SetUp, since both are worked out from the base's calendar: the weeks of the
    // year, and the one week that the absences cover.
    TypeDomaine Annee{}, Semaine2{};

    void SetUp() override {
        // Must come first: the lines after it already use Base and its tables.
        TElevesEssai::SetUp();
        TypeMotifAbsenceRessource m{};
        m.Libelle = u"Sortie"_s;
        Motif = Base->XiMotifAbsenceRessource->Creer(m);
        Annee = Base->RequetesDomaines->DomaineAnnee();
        Semaine2 = Base->RequetesPlaces->DomaineDePlacesAnnuelles(Debut2(), Fin2());
    }
    int32_t Debut2() const {
        return Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(J(2018, 9, 10));
    }
    int32_t Fin2() const {
        // Nine past Friday's first place, so that an absence runs from Monday 10 into the last
        // places of Friday 14 September 2018.
        return Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(J(2018, 9, 14)) + 9;
    }
    // A placed course over the whole year, tied to one class or part of a class. It is wider than
    // the absences on purpose, so a cancellation can be too wide and still lie within its course.
    uint32_t Cours(TypeGenreRessource AGenre, uint32_t ARessource) {
        const uint32_t c = CreerCours(*Base, Annee, [&](TypeCours &r) {
            r.Etat = Pose;
            r.Place = 3;
            r.DomaineCours = Annee;
        });
        // The link needs the course's number, so it comes after the creation.
        LierAuCours(*Base, c, AGenre, ARessource);
        return c;
    }
    // The dates are fixed to the second week, which makes Semaine2 the domain expected of any
    // cancellation caused by such an absence.
    uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = Motif;
        r.PlaceDebut = uint32_t(Debut2());
        r.PlaceFin = uint32_t(Fin2());
        return Base->XiAbsenceRessource->Creer(r);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAnnulationCours>(*Base, Base->XiAnnulationCours,
                                                           ACorriger);
    }
};

// An absence keeps its cancellation when the course concerns the same class, one of its parts, or
// the class that the absent part belongs to. With another class or its part, the cancellation is
// reported and deleted.
TEST_F(CausesDAnnulation, UneAbsenceQuiNeConcernePlusLeCoursPerdSonAnnulation) {
    using GR = TypeGenreRessource;
    const uint32_t absenceA = Absence(GR::Classe, A), absenceA1 = Absence(GR::PartieDivision, A1);
    struct TCas {
        const char *Nom;
        uint32_t Absence;
        GR Genre;
        uint32_t Ressource;
        bool Valable;
    };
    const TCas cas[] = {
        {"classe, cours de la classe", absenceA, GR::Classe, A, true},
        {"classe, cours d'une de ses parties", absenceA, GR::PartieDivision, A2, true},
        {"partie, cours de sa classe", absenceA1, GR::Classe, A, true},
        {"classe, cours d'une autre classe", absenceA, GR::Classe, B, false},
        {"partie, cours d'une autre partie", absenceA1, GR::PartieDivision, B1, false},
    };
    for (const TCas &c : cas) {
        const uint32_t cours = Cours(c.Genre, c.Ressource);
        // The cancelled domain is the one expected for the absence, so the link between absence
        // and course is the only thing in doubt.
        const uint32_t a = AnnulerCours(*Base, cours, cacAbsence, Semaine2, c.Absence);
        const QString texte = Verifier(true);
        // The message must appear exactly when the link is not valid. It is looked up by the
        // cancellation's number, as the valid ones of earlier turns are still in the table.
        EXPECT_EQ(texte.contains(u"NumeroAnnulation a probleme de validite numéro %1"_s.arg(a)),
                  !c.Valable)
            << c.Nom << texte.toStdString();
        EXPECT_EQ(Base->XiAnnulationCours->Existe(a), c.Valable) << c.Nom;
    }
    // A cancellation by hand is not looked at.
    const uint32_t manuelle = AnnulerCours(*Base, Cours(GR::Classe, B), cacManuelle, Semaine2);
    // Also shows that the three valid cancellations left by the loop raise no message.
    EXPECT_TRUE(Verifier(true).isEmpty());
    EXPECT_TRUE(Base->XiAnnulationCours->Existe(manuelle));
}

TEST_F(CausesDAnnulation, LeDomaineAnnuleEstRameneAuDomaineAttendu) {
    // The handle is kept so that Refuser can be switched between two passes on the same rows.
    const auto service =
        InstallerServiceEssai<IServiceAnnulationCoursDirect, TFauxAnnulationsDirectes>(*Base);
    const uint32_t cours = Cours(TypeGenreRessource::Classe, A);
    const uint32_t absence = Absence(TypeGenreRessource::Classe, A);
    const uint32_t juste = AnnulerCours(*Base, cours, cacAbsence, Semaine2, absence);
    // Caused by the same absence as juste but cancelling the whole year, so weeks 1 and 3 are in
    // excess.
    const uint32_t large =
        AnnulerCours(*Base, Cours(TypeGenreRessource::Classe, A), cacAbsence, Annee, absence);
    // A cancellation by hand has no absence to be measured against; its empty domain is the fault.
    const uint32_t vide =
        AnnulerCours(*Base, Cours(TypeGenreRessource::Classe, B), cacManuelle, TypeDomaine{});

    const QString essai = Verifier(false);
    // Passing both domains to one arg call fills the two places in a single pass, so a percent
    // sign inside a domain's text could not be taken for a marker.
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiAnnulationCours"_s, large)
                    .contains(u"Erreur domaine d'annulation de cours numero %1 : domaine "
                              u"annulation %2 alors que domaine attendu est %3"_s
                                  .arg(Base->XiAnnulationCours->GetExistant(large).NumeroCours)
                                  .arg(Annee.ToString(), Semaine2.ToString())))
        << essai.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiAnnulationCours"_s, vide)
                    .contains(u"Domaine vide pour annulation cours de cours"_s))
        << essai.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiAnnulationCours"_s, juste).isEmpty());

    // The service throws during the correction: the report must say so, and the row must keep the
    // whole year, ready for the next attempt.
    service->Refuser = true;
    EXPECT_TRUE(Verifier(true).contains(u"Echec de la correction de l'annulation du cours"_s));
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(large).DomaineAnnulation, Annee);
    service->Refuser = false;

    // Calls the domain check directly, without options; it corrects at once and reports what it
    // did.
    TPtr<IErreur> resultat;
    TVerificateurAnnulationCours::VerifierDomaineDAnnulation(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).contains(u"Correction de l'annulation du cours"_s))
        << TexteErreur(resultat).toStdString();
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(large).DomaineAnnulation, Semaine2);
    // The cancellation that was already right has to come through the correction with the same
    // week.
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(juste).DomaineAnnulation, Semaine2);
}

} // namespace
