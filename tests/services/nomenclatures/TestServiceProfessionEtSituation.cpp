/*
 * Checks the services of professions and situations together, because a deletion in either follows
 * the same path: the pairs that name the row, the guardians, the imported guardians, then the row
 * itself. The services for pairs and imported guardians are the real ones, wrapped so that they
 * note their step in the shared journal or fail on request. The fixture gives the first profession
 * and the first situation several users and the second ones a single guardian, which shows both
 * what is cleared and what must stay. Etat takes a picture of all these numbers for the check
 * after a refusal.
 */
#include "services/nomenclatures/ServiceProfession.h"
#include "services/nomenclatures/ServiceRelationProfessionSituation.h"
#include "services/nomenclatures/ServiceSituation.h"
#include "services/responsables/ServiceResponsableGEP.h"
#include "services/responsables/ServicesResponsablesEssai.h"

#include "school/familles/Responsable.h"
#include "school/familles/ResponsableGEP.h"
#include "school/stages/RelationProfessionSituation.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCouplesJournalises : public TJournalise<TServiceRelationProfessionSituation> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau AOption) override {
        // Noted before the pairs are deleted, whatever the size of the array, so even a call with
        // nothing to delete leaves its trace.
        Noter(QStringLiteral("couples"));
        return TServiceRelationProfessionSituation::SupprimerTableau(A, AOption);
    }
};

// Both overrides note the same word, so one expected list of steps serves for professions and for
// situations.
class TResponsablesGEPJournalises : public TJournalise<TServiceResponsableGEP> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> ModifierProfessionTableau(std::span<const uint32_t> A, uint32_t AProfession,
                                              TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("importés"));
        return TServiceResponsableGEP::ModifierProfessionTableau(A, AProfession, AOption);
    }
    TPtr<IResultat> ModifierSituationTableau(std::span<const uint32_t> A, uint32_t ASituation,
                                             TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("importés"));
        return TServiceResponsableGEP::ModifierSituationTableau(A, ASituation, AOption);
    }
};

// Two professions and two situations, each of the first ones held by two guardians, one
// imported guardian and one pair; the second ones by one guardian each, which must keep it.
struct ServiceProfessionEtSituation : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    TPtr<IServiceProfession> Professions;
    TPtr<IServiceSituation> Situations;
    uint32_t Profession = 0, AutreProfession = 0, Situation = 0, AutreSituation = 0;
    uint32_t Couple = 0, AutreCouple = 0, Importe = 0;
    // The order matters: the first two hold Profession and Situation, the third holds the other
    // ones, and the tests go by index.
    QList<uint32_t> Responsables;

    // Professions and situations are created before the pairs and guardians that store their
    // numbers, and the journal is emptied last.
    ServiceProfessionEtSituation() {
        ::Creer<TCouplesJournalises>(&Services.Liste, Base.get())->Journal = &Services.Journal;
        ::Creer<TResponsablesGEPJournalises>(&Services.Liste, Base.get())->Journal =
            &Services.Journal;
        ::Creer<TServiceProfession>(&Services.Liste, Base.get());
        ::Creer<TServiceSituation>(&Services.Liste, Base.get());
        Professions = Services.Liste.GetService<IServiceProfession>();
        Situations = Services.Liste.GetService<IServiceSituation>();
        Professions->Creer(u"Agriculteur"_s, u"10"_s, Profession);
        Professions->Creer(u"Artisan"_s, u"21"_s, AutreProfession);
        Situations->Creer(u"Occupé"_s, u"OCC"_s, Situation);
        Situations->Creer(u"Retraité"_s, u"RET"_s, AutreSituation);
        const auto couples = Services.Liste.GetService<IServiceRelationProfessionSituation>();
        // Creer takes the situation before the profession; both are plain numbers, so the compiler
        // would not catch a swap.
        couples->Creer(Situation, Profession, Couple);
        couples->Creer(AutreSituation, AutreProfession, AutreCouple);
        for (const auto &[nom, p, s] : {std::tuple{u"Martin"_s, Profession, Situation},
                                        std::tuple{u"Durand"_s, Profession, Situation},
                                        std::tuple{u"Petit"_s, AutreProfession, AutreSituation}}) {
            uint32_t r = 0;
            Services.Responsables->Creer(nom, u"Anne"_s, {}, 0, r);
            // The two numbers are set by separate calls once the guardian has its number r.
            Services.Responsables->ModifierProfession(r, p);
            Services.Responsables->ModifierSituation(r, s);
            Responsables.append(r);
        }
        // The imported guardian is written straight into its table, starting from the default
        // values, with both numbers set at once.
        TypeResponsableGEP g;
        Base->XiResponsableGEP->ValeursParDefautDe(g);
        g.Nom = u"Martin"_s;
        g.NumeroProfession = Profession;
        g.NumeroSituation = Situation;
        Importe = Base->XiResponsableGEP->Creer(g);
        // The tests compare the whole list of steps, so anything noted during the set-up has to
        // go.
        Services.Journal.Etapes.clear();
    }
    // The two services are released while the list in Services and Base are still there.
    ~ServiceProfessionEtSituation() override {
        Professions.reset();
        Situations.reset();
    }
    // Every number that names a profession or a situation, with the rows of both lists.
    QList<uint32_t> Etat() const {
        // Two numbers per guardian come first, six in all, then the two of the imported guardian,
        // then the row numbers of the pairs, the professions and the situations. A row lost or a
        // number cleared changes the list.
        QList<uint32_t> e;
        for (const uint32_t r : Responsables) {
            const TypeResponsable l = Base->XiResponsable->GetExistant(r);
            e << l.NumeroProfession << l.NumeroSituation;
        }
        const TypeResponsableGEP g = Base->XiResponsableGEP->GetExistant(Importe);
        e << g.NumeroProfession << g.NumeroSituation;
        e << Base->XiRelationProfessionSituation->TousLesNumeros();
        e << Base->XiProfession->TousLesNumeros() << Base->XiSituation->TousLesNumeros();
        return e;
    }
};

} // namespace

TEST_F(ServiceProfessionEtSituation, CreerLaisseVidesLesAutresLibelles) {
    // The second text given to Creer does not land in the same field in both services: "10"
    // becomes the CodeSconet of the profession, "OCC" the LibelleCourt of the situation.
    const TypeProfession p = Base->XiProfession->GetExistant(Profession);
    EXPECT_EQ(p.LibelleLong, u"Agriculteur"_s);
    EXPECT_EQ(p.CodeSconet, u"10"_s);
    EXPECT_TRUE(p.LibelleCourt.isEmpty());
    const TypeSituation s = Base->XiSituation->GetExistant(Situation);
    EXPECT_EQ(s.LibelleLong, u"Occupé"_s);
    EXPECT_EQ(s.LibelleCourt, u"OCC"_s);
    EXPECT_TRUE(s.CodeSconet.isEmpty());

    Professions->ModifierLibelleCourt(Profession, u"Agri"_s);
    Situations->ModifierCodeSconet(Situation, u"1"_s);
    EXPECT_EQ(Base->XiProfession->GetExistant(Profession).LibelleCourt, u"Agri"_s);
    EXPECT_EQ(Base->XiSituation->GetExistant(Situation).CodeSconet, u"1"_s);
    // Number 0 names no row and is refused like a number that is too high.
    EXPECT_THROW(Professions->ModifierLibelleLong(0, u"X"_s), EExceptionArticleInexistant);
    EXPECT_THROW(Situations->Supprimer(Situation + 40), EExceptionArticleInexistant);
}

TEST_F(ServiceProfessionEtSituation, SupprimerEffaceCeQuiLaNomme) {
    struct Cas {
        const char *Liste;
        std::function<void()> Supprimer;
        // Pointers to members let the same checks read NumeroProfession in one pass and
        // NumeroSituation in the other, for guardians and imported guardians alike.
        uint32_t TypeResponsable::*Champ;
        uint32_t TypeResponsableGEP::*ChampImporte;
        // Number the third guardian must still hold after the deletion.
        uint32_t Autre;
    };
    // The order counts: the first case already deletes Couple, so the second one has no pair left
    // to remove. The step "couples" is expected all the same, which means the pair service is
    // called even with an empty array.
    const Cas cas[] = {
        {"professions", [&] { Professions->Supprimer(Profession); },
         &TypeResponsable::NumeroProfession, &TypeResponsableGEP::NumeroProfession,
         AutreProfession},
        {"situations", [&] { Situations->Supprimer(Situation); }, &TypeResponsable::NumeroSituation,
         &TypeResponsableGEP::NumeroSituation, AutreSituation},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Liste);
        Services.Journal.Etapes.clear();
        // A refusal in the last step undoes the pairs and the guardians already cleared.
        const QList<uint32_t> avant = Etat();
        // The imported guardians come last, so a failure there finds the earlier steps already
        // done and puts the undoing to the test.
        Services.Journal.Echec = u"importés"_s;
        EXPECT_THROW(c.Supprimer(), Exception);
        EXPECT_EQ(Etat(), avant);

        Services.Journal.Echec.clear();
        // The refused attempt left its own steps in the journal; without this the list below would
        // hold them too.
        Services.Journal.Etapes.clear();
        c.Supprimer();
        EXPECT_EQ(Services.Journal.Etapes, (QStringList{u"couples"_s, u"importés"_s}));
        EXPECT_EQ(Base->XiResponsable->GetExistant(Responsables[0]).*c.Champ, 0u);
        EXPECT_EQ(Base->XiResponsable->GetExistant(Responsables[1]).*c.Champ, 0u);
        // The third guardian names the other row and must not be touched.
        EXPECT_EQ(Base->XiResponsable->GetExistant(Responsables[2]).*c.Champ, c.Autre);
        // The imported guardian stays in its table with the number set to 0; only the field of
        // this case is looked at, since the other is cleared in the other pass.
        EXPECT_EQ(Base->XiResponsableGEP->GetExistant(Importe).*c.ChampImporte, 0u);
        EXPECT_FALSE(Base->XiRelationProfessionSituation->Existe(Couple));
        EXPECT_TRUE(Base->XiRelationProfessionSituation->Existe(AutreCouple));
    }
    // Looked at after both passes, when each first row is gone.
    EXPECT_FALSE(Base->XiProfession->Existe(Profession));
    EXPECT_FALSE(Base->XiSituation->Existe(Situation));
    EXPECT_TRUE(Base->XiProfession->Existe(AutreProfession));
}
