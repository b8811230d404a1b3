/*
 * Builds two small indexed tables, drives them through pseudo-random writes and captures their
 * state for comparison. Melanger takes its decisions from a generator seeded by the caller and
 * applies them directly to the tables, whose indexes have been attached by the constructor.
 * Photographier only reads: it gathers rows, counters, index contents and the next free numbers
 * into one value. Equal pictures before and after a rollback therefore cover the indexes and
 * future numbering as well as the rows.
 */
#include "data/transactions/TablesTransactions.h"

namespace {

// The numbers below the slot count that hold no row, then the next slots.
std::vector<uint32_t> Prochains(const TCustomXi &ATable, int32_t ANombre) {
    std::vector<uint32_t> r;
    // Row numbers start at Base() + 1. With a base of 0, three slots, number 2 free and ANombre 4,
    // this loop yields 2 and the next one adds 4, 5 and 6.
    for (uint32_t n = ATable.Base() + 1;
         n <= ATable.Base() + ATable.NombreEmplacements() && int32_t(r.size()) < ANombre; ++n)
        if (!ATable.Existe(n)) r.push_back(n);
    for (uint32_t n = ATable.Base() + ATable.NombreEmplacements() + 1; int32_t(r.size()) < ANombre;
         ++n)
        r.push_back(n);
    return r;
}

// Same seed, same sequence: the state wraps modulo 2^32 by unsigned arithmetic.
struct TAleatoire {
    uint32_t Etat;
    uint32_t Suivant(uint32_t AMax) {
        Etat = Etat * 1664525u + 1013904223u;
        // The low bits of such a generator have very short periods (the lowest one just
        // alternates), so eight are dropped before the modulo. AMax must not be 0.
        return (Etat >> 8) % AMax;
    }
};

uint32_t NumeroAuHasard(const TCustomXi &ATable, TAleatoire &AAlea) {
    // Zero means "no row" to the callers, and leaving here also avoids a modulo by zero. No draw
    // is consumed in this case.
    if (ATable.NombreArticles() == 0) return 0;
    // Creation ranks count from 1: with three rows the draw gives 0 to 2, hence ranks 1 to 3.
    return ATable.NumeroDeRangCreation(int32_t(AAlea.Suivant(uint32_t(ATable.NombreArticles()))) +
                                       1);
}

} // namespace

TDeuxTables::TDeuxTables()
    : ParIndice(TIndexComparaison<TypeJourDeCycle>::CreerDepuisChamps(Jours, true,
                                                                      {QStringLiteral("Indice")})),
      ParNom(TIndexComparaison<TypeJourDeCycle>::CreerDepuisChamps(Jours, false,
                                                                   {QStringLiteral("NomAffiche")})),
      ParJourEtDate(TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChamps(
          Dates, false, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")})),
      ExceptionnelsParDate(TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChampsAvecMode(
          Dates, TAuxDeclIndex::Unique(true), {QStringLiteral("Date")}, [](const void *ARecord) {
              // Rows for which this returns false stay out of the index, so ordinary days may
              // share a date without breaking uniqueness.
              return static_cast<const TypeDateDeJourCycle *>(ARecord)->Exceptionnel;
          })) {}

TPhotoTables Photographier(const TDeuxTables &ATables) {
    TPhotoTables p;
    for (uint32_t n : ATables.Jours) {
        p.Jours.emplace_back(n, ATables.Jours.GetExistant(n));
    }
    for (uint32_t n : ATables.Dates) {
        const TypeDateDeJourCycle &d = ATables.Dates.GetExistant(n);
        p.Dates.push_back({n, d.Ident, d.NumeroJourDeCycle, d.Date, d.Exceptionnel});
    }
    // The casts give the list a single element type. Each table appends three values, so Entetes
    // holds the days at 0 to 2 and the dates at 3 to 5.
    for (const TCustomXi *t : {static_cast<const TCustomXi *>(&ATables.Jours),
                               static_cast<const TCustomXi *>(&ATables.Dates)}) {
        const TEtatXi e = t->SauverEtat();
        p.Entetes.insert(p.Entetes.end(),
                         {uint32_t(e.Nombre), e.NombreEmplacements, e.DernierIdent});
    }
    for (const TIndexComparaison_ *ix :
         {static_cast<const TIndexComparaison_ *>(ATables.ParIndice),
          static_cast<const TIndexComparaison_ *>(ATables.ParNom),
          static_cast<const TIndexComparaison_ *>(ATables.ParJourEtDate),
          static_cast<const TIndexComparaison_ *>(ATables.ExceptionnelsParDate)})
        p.Index.push_back(ix->Numeros());
    p.ProchainsJours = Prochains(ATables.Jours, 4);
    p.ProchainsDates = Prochains(ATables.Dates, 4);
    return p;
}

void Melanger(TDeuxTables &ATables, uint32_t AGraine, int32_t APas) {
    TAleatoire alea{AGraine};
    for (int32_t k = 0; k < APas; ++k) {
        const uint32_t choix = alea.Suivant(6);
        // Draws 0 to 2 change a row (0 a day, 1 and 2 a date), 3 adds a day, 4 adds a date and 5
        // deletes.
        if (choix < 3) {
            TCustomXi &table = choix == 0 ? static_cast<TCustomXi &>(ATables.Jours) : ATables.Dates;
            const uint32_t n = NumeroAuHasard(table, alea);
            if (n == 0) continue;
            if (&table == &ATables.Jours) {
                // Working on a copy keeps the fields not redrawn, such as Ident, and leaves the
                // table untouched until Modifier.
                TypeJourDeCycle j = ATables.Jours.GetExistant(n);
                j.Indice = int32_t(alea.Suivant(200));
                j.NomAffiche = QStringLiteral("jour %1").arg(alea.Suivant(50));
                j.DemiJourneesLibres = uint8_t(alea.Suivant(4));
                ATables.Jours.Modifier(n, j);
            } else {
                TypeDateDeJourCycle d = ATables.Dates.GetExistant(n);
                d.NumeroJourDeCycle = alea.Suivant(10);
                d.Date = 45000 + alea.Suivant(100);
                d.Exceptionnel = alea.Suivant(4) == 0;
                ATables.Dates.Modifier(n, d);
            }
        } else if (choix < 5) {
            if (choix == 3) {
                // Braces evaluate their elements left to right, which fixes the order of the
                // draws; the leading 0 is replaced by AjouterIdentifie.
                ATables.Jours.AjouterIdentifie(TypeJourDeCycle{
                    0, int32_t(alea.Suivant(200)), alea.Suivant(2) == 0, uint8_t(alea.Suivant(4)),
                    false, QStringLiteral("jour %1").arg(alea.Suivant(50))});
            } else {
                ATables.Dates.Ajouter(TypeDateDeJourCycle{alea.Suivant(1000), alea.Suivant(10),
                                                          45000.0 + alea.Suivant(100),
                                                          alea.Suivant(4) == 0});
            }
        } else {
            TCustomXi &table =
                alea.Suivant(2) == 0 ? static_cast<TCustomXi &>(ATables.Jours) : ATables.Dates;
            const uint32_t n = NumeroAuHasard(table, alea);
            if (n) table.SupprimerNumeros(&n, 1);
        }
    }
}
