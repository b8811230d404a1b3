/*
 * Creates the rows that council tests need, in a base of its own, and returns their numbers. A
 * council refers to a session and a course, so the session must exist first, while the course can
 * be made on the way. Test fixtures inherit from the structure or hold it as a local variable.
 */
#pragma once

// Sessions, council courses and convened people for the council tests.

#include "school/BaseEcoleEssai.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/notation/PeriodeNotation.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <cstdint>
#include <functional>

struct TConseilsEssai {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // A session of the first grading period, eight places a day of two per sequence, over
    // ten days, then changed by AModifier.
    uint32_t Session(const QString &ALibelle,
                     const std::function<void(TypeSessionConseil &)> &AModifier = {}) {
        TypeSessionConseil s{};
        s.Libelle = ALibelle;
        s.DateDebut = 44500;
        s.DateFin = 44510;
        s.PlacesParSequence = 2;
        s.DureeParJour = 8;
        s.JoursDansSession = 10;
        // Equals DureeParJour times JoursDansSession, 8 x 10 = 80. AModifier runs later, so one
        // that changes either factor must also set this total.
        s.PlacesDansSession = 80;
        s.NumeroPeriodeNotation = Base->XiPeriodeNotation->TousLesNumeros().value(0);
        if (AModifier) AModifier(s);
        return Base->XiSessionConseil->Creer(s);
    }
    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    uint32_t Conseil(uint32_t ASession, uint32_t ACours = 0, bool AExtrait = true) {
        TypeConseilDeClasse c;
        Base->XiConseilDeClasse->ValeursParDefautDe(c);
        c.NumeroSession = ASession;
        // With 0 a new course is created, so councils made without a course argument do not share
        // one.
        c.NumeroCours = ACours ? ACours : Cours();
        c.EstExtrait = AExtrait;
        return Base->XiConseilDeClasse->Creer(c);
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        // The person needs an authentication row first; both fields point to the same one.
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiPersonnel->Creer(p);
    }
};
