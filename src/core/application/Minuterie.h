#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A timer of the main loop: while switched on, it calls its handler every Intervalle ms of
// the tick count, from the idle processing that precedes a wait for a message (nested waits
// included), never from another thread and never from a system timer. The main loop's wait
// is shortened so that the handler comes on time. An interval of 0 never fires.
//
// Main thread only. A handler that waits for messages does not re-enter itself; other timers
// go on firing meanwhile. A handler may switch any timer on or off, or destroy its own timer.
class TMinuterie {
public:
    using TGestionnaire = std::function<void()>;

    explicit TMinuterie(TGestionnaire ASurDeclenchement = {});
    ~TMinuterie();
    TMinuterie(const TMinuterie &) = delete;
    TMinuterie &operator=(const TMinuterie &) = delete;

    uint32_t Intervalle() const { return FIntervalle; }
    // While switched on, the count starts again from now.
    void SetIntervalle(uint32_t AIntervalle);
    bool Actif() const { return FActif; }
    // Switching on starts the count from now; switching on a timer already on changes nothing.
    void SetActif(bool AActif);
    void SetSurDeclenchement(TGestionnaire ASurDeclenchement);

    // Milliseconds left before the next call; 0 when due. Meaningful while switched on.
    uint32_t Restant() const;
    // Its handler is running.
    bool EnCours() const { return FEnCours; }
    // Calls the handler when due and starts the next interval; answers whether it fired.
    bool Verifier();

private:
    TGestionnaire FSurDeclenchement;
    uint32_t FIntervalle = 0;
    uint32_t FDepart = 0;
    bool FActif = false;
    bool FEnCours = false;
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// Delays asked of the main loop's wait are at most this long, so that a clock that jumps
// (the system's date changed, a sleep) is noticed within a minute.
constexpr uint32_t DelaiMaximalReveil = 60000;
