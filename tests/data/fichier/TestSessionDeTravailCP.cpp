/*
 * Checks when a work session becomes active after Debuter, for the plain session and the server's
 * one. A fake access mode, registered in the global extension dictionary, supplies the
 * consultation state and counts the queries. Each case uses a new base but the same fake, and the
 * fake is unregistered before the final check, which runs without it.
 */
#include "data/fichier/BaseFichierEssai.h"

#include "data/net/ModeAccesApplication.h"
#include "data/net/SessionDeTravailCP.h"

#include "core/objets/DictionnaireExtensions.h"

#include <gtest/gtest.h>

namespace {

// Counts how often the consultation state is asked.
class TModeAccesEssai : public TModeAccesApplication {
public:
    int32_t Questions = 0;
    bool Consultation = false;
    bool EstEnConsultation() override {
        ++Questions;
        return Consultation;
    }
};

} // namespace

// Refused in consultation, and by the server's session while the command journal is on; the
// consultation state asked only when the base itself accepts a session.
TEST(SessionDeTravailCP, Debut) {
    struct Cas {
        const char *nom;
        bool serveur;
        uint32_t numero;
        bool consultation, journal;
        bool active;
        int32_t questions;
    };
    // A base numbered 1 is refused with 0 questions, whatever the consultation flag says. The
    // journal blocks only the server's session, and there the state is still asked once.
    const Cas cas[] = {
        {"accepté", false, 0, false, false, true, 1},
        {"en consultation", false, 0, true, false, false, 1},
        {"base auxiliaire", false, 1, true, false, false, 0},
        {"journal, poste", false, 0, false, true, true, 1},
        {"serveur accepté", true, 0, false, false, true, 1},
        {"serveur, journal", true, 0, false, true, false, 1},
        {"serveur en consultation", true, 0, true, false, false, 1},
        {"serveur, base auxiliaire", true, 1, false, false, false, 0},
    };
    const TPtr<TModeAccesEssai> mode = Creer<TModeAccesEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IModeAccesApplication::IID,
                                                       TPtr<IInterface>(mode->CommeInterface()));
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TBaseFichier b;
        b.Net->SetNumeroBase(c.numero);
        b.Net->SetJournalCommandes(c.journal);
        mode->Consultation = c.consultation;
        // The fake is shared by all cases, so its count must restart at zero for each one.
        mode->Questions = 0;
        // The two session classes differ, so both branches are converted to a pointer to their
        // common base to give the conditional a single type.
        const TPtr<TNetSessionDeTravail> session =
            c.serveur
                ? TPtr<TNetSessionDeTravail>(Creer<TSessionDeTravailCPServeur>(b.Net.get()).get())
                : TPtr<TNetSessionDeTravail>(Creer<TSessionDeTravailCP>(b.Net.get()).get());
        session->Debuter();
        EXPECT_EQ(session->EstActive(), c.active);
        EXPECT_EQ(mode->Questions, c.questions);
    }
    // The dictionary outlives this test, so a mode left registered would affect the check below
    // and any later test that consults it.
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeAccesApplication::IID);
    // Without a registered mode the application is not in consultation.
    TBaseFichier b;
    const TPtr<TSessionDeTravailCP> session = Creer<TSessionDeTravailCP>(b.Net.get());
    session->Debuter();
    EXPECT_TRUE(session->EstActive());
}
