#pragma once

#include <QList>

#include <cstdint>
#include <span>

// The unavailability intervals of one owner (a council, or a participant of a session) kept
// merged: adding a stretch merges it with every interval it meets or touches, removing one
// cuts the intervals it meets and keeps what lies outside. Both ends of an interval are
// included. The owner's rows are read afresh after each change, in the table's order.
class TIntervallesIndisponibilite {
public:
    struct TIntervalle {
        uint32_t Numero;
        uint32_t Debut;
        uint32_t Fin;
    };

    virtual ~TIntervallesIndisponibilite() = default;

    void Ajouter(uint32_t ADebut, uint32_t AFin);
    void Enlever(uint32_t ADebut, uint32_t AFin);
    // Each run of consecutive places (sorted, repeats dropped), in ascending order.
    void AjouterPlaces(std::span<const uint32_t> APlaces);
    void EnleverPlaces(std::span<const uint32_t> APlaces);

protected:
    virtual QList<TIntervalle> Intervalles() const = 0;
    virtual void Creer(uint32_t ADebut, uint32_t AFin) = 0;
    virtual void Supprimer(uint32_t ANumero) = 0;
};
