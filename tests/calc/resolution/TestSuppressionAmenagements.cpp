/*
 * Checks what ConfirmerSuppressionAmenagements answers when altered courses lie in the weeks to
 * compute, and the text it puts to the user. The fixture fills a base with a history course, a
 * cancelled course or neither, and a scripted question is registered in the base's extension
 * dictionary before the call. That question returns a fixed answer and keeps the strings it
 * received, so a test sees both the result and whether the user was asked.
 */
#include "calc/resolution/SuppressionAmenagements.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contrats/ConfirmationPlacement.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/parametres/ParametresGrille.h"

namespace {

// The windows' question: records what it was asked and answers as told.
class TConfirmationEssai : public TObjetInterfacable, public IConfirmationPlacement {
    TAV_INTERFACES(TConfirmationEssai, TObjetInterfacable, IConfirmationPlacement)
public:
    TConfirmationEssai() : TObjetInterfacable(true) {}
    bool Reponse = true;
    QStringList Questions;
    bool ConfirmerPlacement(const QString &AQuestion, const QString &ATexte) override {
        // Replaces the list instead of appending, so it holds the last question only; it stays
        // empty until a first call, which is how a test sees that nothing was asked.
        Questions = {AQuestion, ATexte};
        return Reponse;
    }
};

struct TSuppressionAmenagementsEssai : TEcoleCalculEssai {
    // A history course on AHistorique and a cancelled normal course on AAnnule (none for an
    // empty domain).
    void Ecole(TypeDomaine AHistorique, TypeDomaine AAnnule) {
        Construire([&] {
            if (!AHistorique.EstVide())
                CreerCours(*Base, AHistorique, [&](TypeCours &c) {
                    c.StatutCours = EnseignementHistorique;
                    c.DomaineCours = AHistorique;
                });
            if (!AAnnule.EstVide()) {
                TypeAnnulationCours a;
                Base->XiAnnulationCours->ValeursParDefautDe(a);
                // The course itself covers all the weeks, so the weeks where it counts as altered
                // come from the cancellation's own domain below.
                a.NumeroCours = CoursPlace(1, 0, DomainePlein);
                a.GenreCauseAnnulation = cacManuelle;
                a.DomaineAnnulation = AAnnule;
                Base->XiAnnulationCours->Creer(a);
            }
        });
    }
};

} // namespace

// What is found in the weeks decides whether the question is put, and the user's answer what
// the caller is told; a history course outside the weeks does not count.
TEST_F(TSuppressionAmenagementsEssai, ResultatSelonAmenagementsEtReponse) {
    struct Cas {
        const char *Nom;
        TypeDomaine Historique, Annule, Calcul;
        bool Reponse;
        TypeConfirmationAmenagements Attendu;
    };
    const Cas cas[] = {
        {"rien", {}, {}, Semaines(1, 4), true, cAucunAmenagement},
        {"domaine vide", Semaines(1, 4), Semaines(1, 4), {}, true, cAucunAmenagement},
        {"historique hors domaine", Semaines(5, 6), {}, Semaines(1, 4), true, cAucunAmenagement},
        {"historique une semaine commune",
         Semaines(4, 6),
         {},
         Semaines(1, 4),
         true,
         cHistoriquesAcceptes},
        {"annulation seule", {}, Semaines(2, 2), Semaines(1, 4), true, cAmenagementsAcceptes},
        {"les deux", Semaines(1, 1), Semaines(2, 2), Semaines(1, 4), true, cHistoriquesAcceptes},
        {"refus", {}, Semaines(2, 2), Semaines(1, 4), false, cAmenagementsRefuses},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        // A new base per case drops the courses and the question of the case before, which would
        // otherwise still be found in the next one.
        Base = CreerBaseEcoleEssai();
        Ecole(k.Historique, k.Annule);
        TPtr<TConfirmationEssai> question = Creer<TConfirmationEssai>();
        question->Reponse = k.Reponse;
        Base->DictionnaireExtensions().AjouterExtension(
            IConfirmationPlacement::IID,
            TPtr<IInterface>(static_cast<IConfirmationPlacement *>(question.get())));
        // With both kinds present the history result wins: a history course in week 1 and a
        // cancellation in week 2, computed over weeks 1 to 4, give cHistoriquesAcceptes.
        EXPECT_EQ(ConfirmerSuppressionAmenagements(*Base, k.Calcul, 0,
                                                   QStringLiteral("Confirmez-vous ?"), true),
                  k.Attendu);
        // The list must be empty exactly when nothing was found, so a refusal must also have been
        // asked.
        EXPECT_EQ(question->Questions.isEmpty(), k.Attendu == cAucunAmenagement);
    }
}

// Without a registered question (batch runs, tests) the placement is accepted.
TEST_F(TSuppressionAmenagementsEssai, SansQuestionAccepte) {
    Ecole({}, Semaines(2, 2));
    EXPECT_EQ(ConfirmerSuppressionAmenagements(*Base, Semaines(1, 4), 1, QString(), false),
              cAmenagementsAcceptes);
}

// The text follows the certainty, the grids' mode and the active period; the caller's
// question comes first.
TEST_F(TSuppressionAmenagementsEssai, Textes) {
    struct Cas {
        bool Certaine;
        TypeModeGrillesTav Grilles;
        uint8_t Periode;
        const char *Texte;
    };
    const Cas cas[] = {
        {true, TMG_CycleHebdomadaire, 0,
         "Les modifications de l'emploi du temps à la semaine vont être supprimées."},
        {true, TMG_CycleAvecferies, 1,
         "Les modifications de l'emploi du temps par cycle vont être supprimées sur la période "
         "active."},
        {false, TMG_CycleHebdomadaire, 1,
         "Certaines modifications de l'emploi du temps à la semaine pourront être supprimées "
         "sur la période active."},
        {false, TMG_CycleSansFeries, 0,
         "Certaines modifications de l'emploi du temps par cycle pourront être supprimées."},
    };
    // One cancellation in week 2 serves the four cases: it lies in weeks 1 to 4, so each call has
    // something to ask about.
    Ecole({}, Semaines(2, 2));
    TPtr<TConfirmationEssai> question = Creer<TConfirmationEssai>();
    Base->DictionnaireExtensions().AjouterExtension(
        IConfirmationPlacement::IID,
        TPtr<IInterface>(static_cast<IConfirmationPlacement *>(question.get())));
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Texte);
        // The mode is kept in the base, so it is set again before each call; the two cycle modes
        // used here share the wording "par cycle".
        Base->ParametresGrille->SetGrillesTavEnCycle(k.Grilles);
        ConfirmerSuppressionAmenagements(*Base, Semaines(1, 4), k.Periode,
                                         QStringLiteral("Confirmez-vous le placement ?"),
                                         k.Certaine);
        // The four texts differ, so a call that asked nothing would leave the previous text in the
        // list and fail here.
        EXPECT_EQ(question->Questions, QStringList({QStringLiteral("Confirmez-vous le placement ?"),
                                                    QString::fromUtf8(k.Texte)}));
    }
}
