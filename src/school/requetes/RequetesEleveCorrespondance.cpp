/*
 * Finds which stored pupil a given record describes, trying identifiers first and names
 * afterwards, and stopping at the first criterion that settles on one. The name criteria share two
 * walks over the index on name, first name and date: one over the exact name, then one over its
 * other spellings. Each walk hands its candidates to a visitor, which collects matches and answers
 * whether to continue. The search carries two variables from criterion to criterion, the pupil
 * found and whether the latest list search was ambiguous, so the order of the steps is part of the
 * result.
 */
#include "school/requetes/RequetesEleveCorrespondance.h"

#include "core/socle/Locale.h"
#include "core/texte/Encodage.h"
#include "data/tables/index/ParcoursIndex.h"
#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"
#include "school/tables/TableEcole.h"

namespace {
// Text made only of spaces counts as blank, so it is not used as a search key.
bool EstBlanc(const QString &ATexte) { return ATexte.trimmed().isEmpty(); }

bool MemeTexte(const QString &A, const QString &B) {
    return ComparerTexteSansCasseNiAccents(A, B) == 0;
}

// The first first name, or all three.
bool MemesPrenoms(const TypeEleve &A, const TypeEleve &B, bool ATrois) {
    if (!MemeTexte(A.Prenom, B.Prenom)) return false;
    // With three first names, one present on one side only is a mismatch: a record with a second
    // first name does not match a pupil who has none.
    return !ATrois || (MemeTexte(A.Prenom2, B.Prenom2) && MemeTexte(A.Prenom3, B.Prenom3));
}

// The pupils whose name is ANom by the key's own comparison, in key order, while AVisiter
// answers true; false when it stopped the walk.
template <class F>
bool ParcourirNomExact(const TXiEleve &AEleves, const QString &ANom, F &&AVisiter) {
    for (const uint32_t n : NumerosDeChamp(AEleves.IndexNomPrenomDate(), &TypeEleve::Nom, ANom, 1))
        if (!AVisiter(n, *AEleves.Get(n))) return false;
    return true;
}

// Every spelling of ANom that differs by case or accents, in key order, while AVisiter
// answers true. The plain-letter form of the name sorts at or before all of them (the key
// ignores case and sorts accents after), so the walk from there meets them in one run.
template <class F>
void ParcourirNomSansAccents(const TXiEleve &AEleves, const QString &ANom, F &&AVisiter) {
    // Only the surname is filled in, so the walk starts from the name alone and not from a
    // particular first name or date.
    TypeEleve cle{};
    cle.Nom = ConvertirSelonEncodage(ANom, EncodageDePageDeCode(PageDeCodeAscii));
    TParcoursIndex parcours;
    parcours.InitSurCle(AEleves.IndexNomPrenomDate(), &cle, 1);
    while (parcours.Suivant()) {
        const TypeEleve &eleve = *AEleves.Get(parcours.Numero);
        // The spellings of one name follow each other in the index, so the first different name
        // ends the run. Going on would read the rest of the index for nothing.
        if (!MemeTexte(eleve.Nom, ANom)) return;
        if (!AVisiter(parcours.Numero, eleve)) return;
    }
}
} // namespace

uint32_t TRequetesEleveCorrespondance::ParNom(const TypeEleve &AEleve, TypePrenoms APrenoms) const {
    const TXiEleve &eleves = FTables.Eleves;
    if (const uint32_t n =
            eleves.NumeroParNomPrenomDate(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date))
        return n;
    uint32_t r = 0;
    const auto visiter = [&](uint32_t ANumero, const TypeEleve &ACandidat) {
        // The date must be equal even when it is 0, so a record whose date was set to 0 matches
        // only pupils stored with 0. The criteria without a date depend on this.
        if (ACandidat.InfoNaissance.Date == AEleve.InfoNaissance.Date &&
            MemesPrenoms(ACandidat, AEleve, APrenoms == TypePrenoms::Trois))
            r = ANumero;
        // Stops at the first match. The false then returned by ParcourirNomExact also prevents the
        // second walk.
        return r == 0;
    };
    if (ParcourirNomExact(eleves, AEleve.Nom, visiter))
        ParcourirNomSansAccents(eleves, AEleve.Nom, visiter);
    return r;
}

TCardinalDynArray TRequetesEleveCorrespondance::TousParNom(const TypeEleve &AEleve,
                                                           TypePrenoms APrenoms, bool AAvecDate,
                                                           bool AAccepterAmbigu) const {
    const TXiEleve &eleves = FTables.Eleves;
    TCardinalDynArray r;
    const auto visiter = [&](uint32_t ANumero, const TypeEleve &ACandidat) {
        // The second walk meets the pupils of the exact name again. Without the contains test, one
        // pupil would be listed twice and taken for an ambiguity.
        if ((!AAvecDate || ACandidat.InfoNaissance.Date == AEleve.InfoNaissance.Date) &&
            MemesPrenoms(ACandidat, AEleve, APrenoms == TypePrenoms::Trois) && !r.contains(ANumero))
            r.append(ANumero);
        // When ambiguity is accepted, one match is enough and the walk stops, so the list holds at
        // most one pupil. Otherwise all matches are gathered, because the caller needs their
        // number to detect homonyms.
        return !(AAccepterAmbigu && !r.isEmpty());
    };
    if (ParcourirNomExact(eleves, AEleve.Nom, visiter))
        ParcourirNomSansAccents(eleves, AEleve.Nom, visiter);
    return r;
}

uint32_t TRequetesEleveCorrespondance::RechercherEleveCorrespondant(const TypeEleve &AEleve,
                                                                    uint16_t ACriteres,
                                                                    bool AAccepterAmbigu) const {
    const TXiEleve &eleves = FTables.Eleves;
    uint32_t r = 0;
    bool ambigu = false;
    // Once r is set, this answers false for every remaining criterion, so the steps below can
    // follow one another without an early return.
    const auto essayer = [&](uint16_t ACritere) { return r == 0 && (ACriteres & ACritere) != 0; };
    // An ambiguous search takes its first pupil only when it found no other, or when the
    // caller accepts ambiguity.
    const auto prendre = [&](const TCardinalDynArray &ATrouves) {
        // Rewritten at each list search, so it describes the latest one and not the whole search.
        ambigu = ATrouves.size() > 1;
        if (!ATrouves.isEmpty() && (!ambigu || AAccepterAmbigu)) r = ATrouves.first();
    };
    // Criteria 1 and 2 use essayer and still run after an ambiguous identifier; the looser ones go
    // through this test and do not.
    const auto essayerNomLarge = [&](uint16_t ACritere) { return !ambigu && essayer(ACritere); };

    if (essayer(CorrespondanceNumeroNational) && !EstBlanc(AEleve.NumeroNational))
        r = eleves.NumeroParNumeroNational(AEleve.NumeroNational);
    if (essayer(CorrespondanceNumeroNationalGEP)) {
        const QString numero = FTables.ElevesGEP.GetNumeroNational(AEleve.NumeroEleveGEP);
        if (!numero.isEmpty()) r = eleves.NumeroParNumeroNational(numero);
    }
    if (essayer(CorrespondanceIdentSconet) && AEleve.IdentSconet != 0)
        prendre(
            eleves.ElevesDeIdentSconet(AEleve.IdentSconet, AEleve.NumeroDefautEtablissementBase));
    if (essayer(CorrespondanceNumeroDansEtablissement) &&
        !EstBlanc(AEleve.NumeroDansEtablissement)) {
        const uint32_t n = eleves.NumeroParNumeroDansEtablissement(AEleve.NumeroDansEtablissement);
        // The number may match no pupil, so the pointer is tested before the candidate is
        // compared.
        if (const TypeEleve *candidat = eleves.Get(n)) {
            const int confirmations =
                int(MemeTexte(candidat->Nom, AEleve.Nom)) +
                int(MemeTexte(candidat->Prenom, AEleve.Prenom)) +
                int(candidat->InfoNaissance.Date == AEleve.InfoNaissance.Date);
            // A pupil with the same name and birth date but another first name scores 2 and is
            // accepted. With the name alone he scores 1, r stays 0 and the name criteria get their
            // turn.
            if (confirmations >= 2) r = n;
        }
    }
    // Every name criterion keys on the surname.
    if (EstBlanc(AEleve.Nom)) return r;
    if (essayer(CorrespondanceNomPrenomDate)) r = ParNom(AEleve, TypePrenoms::Premier);
    if (essayer(CorrespondanceNomPrenomDateTous))
        prendre(TousParNom(AEleve, TypePrenoms::Premier, true, AAccepterAmbigu));

    // ParNom always compares the date, so the criteria without one search with a copy whose date
    // is 0 instead of skipping the comparison.
    TypeEleve sansDate = AEleve;
    sansDate.InfoNaissance.Date = 0;
    if (essayerNomLarge(CorrespondanceNomPrenomSansDate))
        r = ParNom(sansDate, TypePrenoms::Premier);
    if (essayerNomLarge(CorrespondanceNomTroisPrenomsSansDate))
        r = ParNom(sansDate, TypePrenoms::Trois);
    if (essayerNomLarge(CorrespondanceNomDateSansPrenom)) {
        TypeEleve sansPrenom = AEleve;
        // Same method for the first name: once cleared, it equals only an empty one, while the
        // birth date is still compared.
        sansPrenom.Prenom.clear();
        r = ParNom(sansPrenom, TypePrenoms::Premier);
    }
    // Two pupils with this name and first name but different birth dates make a list of two.
    // Unless ambiguity is accepted, r stays 0 and ambigu also keeps the next criterion from being
    // tried.
    if (essayerNomLarge(CorrespondanceNomPrenom))
        prendre(TousParNom(AEleve, TypePrenoms::Premier, false, AAccepterAmbigu));
    if (essayerNomLarge(CorrespondanceNomTroisPrenoms))
        prendre(TousParNom(AEleve, TypePrenoms::Trois, false, AAccepterAmbigu));
    return r;
}
