#pragma once

#include "core/application/PompeMessages.h"
#include "core/systeme/CompteurTicks.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// A clock of the tests: the tick count is what they set.
class THorlogeTest {
public:
    explicit THorlogeTest(uint32_t ADepart = 0) : FAncienne(DefinirSourceTicks(&Lire)) {
        GTicks = ADepart;
    }
    ~THorlogeTest() { DefinirSourceTicks(FAncienne); }
    static void Avancer(uint32_t AMs) { GTicks += AMs; }
    static void Definir(uint32_t ATicks) { GTicks = ATicks; }

private:
    static uint32_t Lire() { return GTicks.load(); }
    static inline std::atomic<uint32_t> GTicks{0};
    TSourceTicks FAncienne;
};

// A message pump over an in-memory queue. Every handled message, every wait and every
// change of the wake-up timer is written in Journal, so that a test can read the loop's order.
// A wait lets the next message planned "after a wait" arrive; with none planned, it ticks the
// wake-up timer (advancing the test clock) when it runs, else it would block for ever: the
// test then fails and the end is requested.
class TPompeTest : public TPompeMessages {
public:
    QStringList Journal;

    // Pending now.
    void Poster(const QString &ANom, std::function<void()> AAction = {}) {
        FEnAttente.push_back({ANom, std::move(AAction)});
    }
    // Arrives at the next wait.
    void PosterApresAttente(const QString &ANom, std::function<void()> AAction = {}) {
        FApresAttente.push_back({ANom, std::move(AAction)});
    }
    int Reveils() const { return FReveils.load(); }

    void Reveiller() override {
        ++FReveils;
        FReveilEnAttente = true;
    }
    uint32_t IntervalleMinuterie() const override { return FIntervalle; }
    void DefinirIntervalleMinuterie(uint32_t AIntervalle) override {
        if (AIntervalle == FIntervalle) return;
        FIntervalle = AIntervalle;
        Journal << QStringLiteral("minuterie %1").arg(AIntervalle);
    }

protected:
    bool TraiterEnAttente() override {
        const bool reveil = FReveilEnAttente.exchange(false);
        const auto lot = std::exchange(FEnAttente, {});
        for (const TMessage &m : lot) {
            Journal << m.Nom;
            try {
                if (m.Action) m.Action();
            } catch (...) {
                GererExceptionCourante();
            }
        }
        return reveil || !lot.empty();
    }
    void AttendreArrivee() override {
        Journal << QStringLiteral("attente");
        if (FReveilEnAttente || !FEnAttente.empty()) return;
        if (!FApresAttente.empty()) {
            FEnAttente.push_back(FApresAttente.front());
            FApresAttente.pop_front();
        } else if (FIntervalle != 0) {
            THorlogeTest::Avancer(FIntervalle);
            FEnAttente.push_back({QStringLiteral("tic"), {}});
        } else {
            ADD_FAILURE() << "la pompe attendrait sans fin";
            DemanderFin();
        }
    }

private:
    struct TMessage {
        QString Nom;
        std::function<void()> Action;
    };
    std::deque<TMessage> FEnAttente, FApresAttente;
    uint32_t FIntervalle = 0;
    std::atomic<bool> FReveilEnAttente{false};
    std::atomic<int> FReveils{0};
};
