#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>
#include <span>

// The calendars: ordered divisions of the year into periods. The calendar of rank 1 is the
// default of the classes and courses that name none.
#define TAV_METHODES_IServiceCalendrier(METHODE)                                                   \
    METHODE(void, Creer, (CONST, QString, ALibelle), (ENTREE, TypeModeleCalendrier, AModele),      \
            (ENTREE, uint32_t, ARang), (SORTIE, uint32_t, ANumeroCree))                            \
    METHODE(void, CreerCalendrierEtPeriodes, (ENTREE, TypeModeleCalendrier, AModele),              \
            (ENTREE, uint32_t, ARang), (SORTIE, uint32_t, ANumeroCree))                            \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroCalendrier),                          \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ReinitialiserDeModele, (ENTREE, TypeModeleCalendrier, AModeleCalendrier),        \
            (CONST, TDateTime, APremiereDate), (CONST, TDateTime, ADerniereDate),                  \
            (OUVERT, TypeDomaine, ADomainesFrequences))                                            \
    METHODE(void, MettreAJourHebdomadaireSurChangementFrequences)                                  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCalendrier))                                \
    METHODE(void, ChangerModele, (ENTREE, uint32_t, ANumeroCalendrier),                            \
            (ENTREE, TypeModeleCalendrier, AModeleCalendrier), (SORTIE, uint32_t, ANumeroCree))    \
    METHODE(void, ScinderNouvellePeriode, (ENTREE, uint32_t, ANumeroCalendrier),                   \
            (CONST, QString, ALibelle), (CONST, TypeDomaine, ADomaine),                            \
            (SORTIE, uint32_t, ANumeroPeriodeCreee))
TAV_INTERFACE_DECRITE(IServiceCalendrier, IInterface, "{1F6C8A3B-5D27-4E90-9A4B-7C3D2E1F0B86}",
                      TAV_METHODES_IServiceCalendrier)

class TServiceCalendrier : public TServiceDizudo, public IServiceCalendrier {
    TAV_INTERFACES(TServiceCalendrier, TServiceDizudo, IServiceCalendrier)
    TAV_CLASSE(TServiceCalendrier, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Rank 0: after the last. The name may repeat one and no other rank moves; the calendar
    // gets its whole-year links in the same level.
    void Creer(const QString &ALibelle, TypeModeleCalendrier AModele, uint32_t ARang,
               uint32_t &ANumeroCree) override;
    // Named after its model ("Personnalisé n", the first n free among the custom calendars),
    // cut into the model's periods over the year's weeks; rank 1 becomes the default calendar.
    void CreerCalendrierEtPeriodes(TypeModeleCalendrier AModele, uint32_t ARang,
                                   uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroCalendrier, const QString &ALibelle) override;
    // The one calendar of a predefined model (trimesters, semesters, weeks) gets its periods
    // again from the model over the given dates; the periods it shared are left to the other
    // calendars.
    void ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier,
                               const TDateTime &APremiereDate, const TDateTime &ADerniereDate,
                               std::span<const TypeDomaine> ADomainesFrequences) override;
    // The weeks of the weekly calendar, if there is one, follow the week frequencies.
    void MettreAJourHebdomadaireSurChangementFrequences() override;
    // Its own periods and its links go, its classes and courses move to the first other
    // calendar in rank order (0 when none), the ranks after it close up. All or nothing; the
    // listeners hear of it after the commit only (but for the warning before the row goes).
    void Supprimer(uint32_t ANumeroCalendrier) override;

    // A new calendar of the model takes the old one's rank and courses; the other ranks stay.
    void ChangerModele(uint32_t ANumeroCalendrier, TypeModeleCalendrier AModeleCalendrier,
                       uint32_t &ANumeroCree) override;

    // The weeks are cut out of the calendar's period holding them (its own copy when that
    // period is shared; a copy of the whole year when it has no other) and become a new
    // period of the calendar, with the same alternances there. Without a label both halves
    // take the old one with a suffix (A and B after a digit, otherwise 1 and 2).
    void ScinderNouvellePeriode(uint32_t ANumeroCalendrier, const QString &ALibelle,
                                const TypeDomaine &ADomaine,
                                uint32_t &ANumeroPeriodeCreee) override;

    // Marks one half of a split period: the first (new) or the second (the rest).
    static bool SuffixerLibellesScission(TypePeriodeCalendrier &APeriode, bool ASeconde);

protected:
    void DefinirProxies() override;

private:
    // ACours: the calendar's courses, moved. ADeplaces: the calendars whose rank moved.
    void SupprimerCalendrier(uint32_t ANumeroCalendrier, bool ARecalerRangs,
                             TCardinalDynArray &ACours, TCardinalDynArray &ADeplaces);
    void ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang);
    void RecalerRangs(uint32_t ARangLibere, bool ARecaler, TCardinalDynArray &ADeplaces);
    // Nothing unless the calendar has rank 1: it becomes the calendar of the classes (the
    // reserved one aside) and courses that name none.
    void AffecterCalendrierParDefaut(uint32_t ANumeroCalendrier);
};
