/*
 * Holds the converters and value translations used while a base is read, and runs the converters
 * due after a table or after the whole base. Converters are stored by name, and those that support
 * IConvertisseurPostLecture are also listed in FPostLecture, which fixes their running order.
 */
#include "data/net/DictionnaireConvertisseurs.h"

#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(DictionnaireConvertisseurs, RS_PostLecture,
              "---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture")

void TDictionnaireConvertisseurs::Destroy() {
    FConvertisseurs.clear();
    FPostTable.clear();
    TObjetInterfacable::Destroy();
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const QString &ANom,
                                                       const TPtr<IInterface> &AConvertisseur) {
    // The first converter under a name wins, which also keeps the name from being listed, and run,
    // twice.
    if (FConvertisseurs.contains(ANom)) return;
    FConvertisseurs.insert(ANom, AConvertisseur);
    if (Supports<IConvertisseurPostLecture>(AConvertisseur)) FPostLecture.append(ANom);
}

void TDictionnaireConvertisseurs::Supprimer(const QString &ANom) {
    FConvertisseurs.remove(ANom);
    FPostLecture.removeAll(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(
    TClass AClasseTable, const TPtr<IConvertisseurPostTable> &AConvertisseur) {
    FPostTable.append({AClasseTable, AConvertisseur});
}

void TDictionnaireConvertisseurs::TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) {
    // Walks a copy, so a converter may register others meanwhile; those wait for the next call.
    for (const auto &[classe, convertisseur] : QList(FPostTable))
        if (classe == AClasseTable) convertisseur->TraiterPostTable(AErreurs, AClasseTable);
}

void TDictionnaireConvertisseurs::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    const QString titre = ChargerChaineRessourceTraduite(DictionnaireConvertisseurs_RS_PostLecture);
    for (const QString &nom : QStringList(FPostLecture)) {
        const TPtr<IConvertisseurPostLecture> c =
            Interroger<IConvertisseurPostLecture>(Get(nom).get());
        // The converter is looked up again at its turn, so one removed by an earlier converter is
        // skipped.
        if (!c) continue;
        TPtr<IErreur> resultat;
        try {
            c->TraiterPostLecture(resultat);
        } catch (const Exception &e) {
            // Replaces whatever the converter had reported before throwing; the loop then goes on
            // to the next name.
            resultat = NouvelleErreur(e.Message());
        } catch (const std::exception &e) {
            // A grave exception ends the whole pass instead of becoming an error.
            if (EstExceptionGrave(e)) throw;
            resultat = NouvelleErreur(QString::fromUtf8(e.what()));
        }
        AjouterErreurFille(resultat, AErreurs, titre);
    }
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString &ANom) {
    if (!FTranslations.contains(ANom)) FTranslations.insert(ANom, {});
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString &ANom, uint32_t ADe,
                                                     uint32_t AVers) {
    // Creates the table for ANom if needed; a repeated ADe takes the latest AVers.
    FTranslations[ANom].insert(ADe, AVers);
}

uint32_t TDictionnaireConvertisseurs::Translater(const QString &ANom, uint32_t AValeur) const {
    const auto t = FTranslations.constFind(ANom);
    // Looked up once, without chaining: with 3 to 8 and 8 to 2 recorded, 3 gives 8, and 5 stays 5.
    return t == FTranslations.cend() ? AValeur : t->value(AValeur, AValeur);
}
