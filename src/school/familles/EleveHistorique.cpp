/*
 * Finds pupils of earlier years again from partly reliable details. Rechercher tries the ways its
 * mode bits allow, from the national number to the identity, and stops at the first that gives a
 * row. The identity search itself widens in steps: exact match, then same surname with a loosely
 * compared first name, then a loose surname too.
 */
#include "school/familles/EleveHistorique.h"

#include "core/socle/Locale.h"
#include "core/texte/Encodage.h"
#include "data/tables/index/ParcoursIndex.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEleveHistorique_Base::TXiEleveHistorique_Base() : TXiClientServeur(u"TXiEleveHistorique"_s) {
    FIndexIdentite = CreerIndex(true, {u"Nom"_s, u"Prenom"_s, u"DateDeNaissance"_s});
    // The lambda puts off the call: ModeIndexNumeroNational is pure virtual in this class, so it
    // must not run before the derived object is built.
    FIndexNumeroNational = CreerIndexAvecMode(
        AdapterModeIndex<TypeEleveHistorique>(
            [this](const TypeEleveHistorique &A) { return ModeIndexNumeroNational(A); }),
        {u"NumeroNational"_s});
}

TypeModeIndexation
TXiEleveHistorique::ModeIndexNumeroNational(const TypeEleveHistorique &ARecord) const {
    return ARecord.NumeroNational.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                            : TypeModeIndexation::modeNonUnique;
}

uint32_t TXiEleveHistorique::NumeroDIdentite(const QString &ANom, const QString &APrenom,
                                             TDateTime ADateDeNaissance) const {
    const TypeEleveHistorique cle{0, ANom, APrenom, ADateDeNaissance, QString()};
    return FIndexIdentite->NumeroDeCle(&cle);
}

uint32_t TXiEleveHistorique::Rechercher(const TypeEleveHistorique &ARecord,
                                        TypeModesRechercheEleveHistorique AModes) const {
    uint32_t r = 0;
    // An empty number is not in the index, so the search passes straight to the next way. National
    // numbers may repeat, and one row is returned.
    if ((AModes & RechercheParNumeroNational) && !ARecord.NumeroNational.isEmpty())
        r = NumeroDeChamp(*FIndexNumeroNational, &TypeEleveHistorique::NumeroNational,
                          ARecord.NumeroNational);
    if (!r && (AModes & RechercheParIdentite)) r = RechercherParIdentite(ARecord);
    if (!r && (AModes & RechercheParIdentiteSansDate)) {
        TypeEleveHistorique sansDate = ARecord;
        // Date 0 is compared like any other, so this finds only rows stored without a date, not
        // rows with a different one. With AModes 5, a pupil given with a date is first sought with
        // it, then among the undated rows.
        sansDate.DateDeNaissance = 0;
        r = RechercherParIdentite(sansDate);
    }
    return r;
}

uint32_t TXiEleveHistorique::RechercherParIdentite(const TypeEleveHistorique &ARecord) const {
    if (const uint32_t n = NumeroDIdentite(ARecord.Nom, ARecord.Prenom, ARecord.DateDeNaissance))
        return n;
    const auto convient = [&](const TypeEleveHistorique &ALigne) {
        return ALigne.DateDeNaissance == ARecord.DateDeNaissance &&
               ComparerTexteSansCasseNiAccents(ALigne.Prenom, ARecord.Prenom) == 0;
    };
    // Cheaper step first: only the rows with this surname are read, and the first that fits wins.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexIdentite, &TypeEleveHistorique::Nom, ARecord.Nom, 1))
        if (convient(*Get(n))) return n;
    // The plain-letter form of the surname sorts at or before every spelling of it that
    // differs by case or accents (the index ignores case and sorts accents after), so the
    // walk from there meets them all in one run.
    TypeEleveHistorique cle{};
    cle.Nom = ConvertirSelonEncodage(ARecord.Nom, EncodageDePageDeCode(PageDeCodeAscii));
    TParcoursIndex parcours;
    // Only the surname takes part in the key, so first names and dates do not narrow the walk.
    parcours.InitSurCle(*FIndexIdentite, &cle, 1);
    while (parcours.Suivant()) {
        const TypeEleveHistorique &ligne = *Get(parcours.Numero);
        // The first different surname ends the run. A row that fails only on first name or date is
        // passed over and the walk goes on.
        if (ComparerTexteSansCasseNiAccents(ligne.Nom, ARecord.Nom) != 0) break;
        if (convient(ligne)) return parcours.Numero;
    }
    return 0;
}
