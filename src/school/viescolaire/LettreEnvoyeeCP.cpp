/*
 * Stores the letters once sent and finds them by letterhead, document, template, recipient, target
 * or medium. The constructor creates the indexes, and DeclarerReferencements then ties the rows to
 * the tables received at construction. Single-field queries go through a helper on one index,
 * while two-field queries fill a blank record as the search key. Queries return row numbers, which
 * are read back with Get.
 */
#include "school/viescolaire/LettreEnvoyeeCP.h"

#include "data/tables/references/Referencement.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TXiEntete &AEntetes, TXiFichierExterne &AFichiers,
                                                 TXiLettreType &ALettresTypes)
    : TXiClientServeur(u"TXiLettreEnvoyeeCP"_s), FEntetes(AEntetes), FFichiers(AFichiers),
      FLettresTypes(ALettresTypes) {
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    // Genre comes first so that one genre's letters can be found without knowing a date.
    FIndexGenreDate = CreerIndex(false, {u"_GenreDestinataire"_s, u"DateEnvoi"_s});
    FIndexGenreDestinataire = CreerIndex(false, {u"_GenreDestinataire"_s, u"NumeroDestinataire"_s});
    FIndexProduitDate = CreerIndex(false, {u"ProduitEnvoyeur"_s, u"DateEnvoi"_s});
    // Holds the same two fields as FIndexGenreDestinataire in the other order;
    // LettresDeDestinataire searches this one.
    FIndexDestinataireGenre = CreerIndex(false, {u"NumeroDestinataire"_s, u"_GenreDestinataire"_s});
    FIndexCibleGenre = CreerIndex(false, {u"NumeroCible"_s, u"_GenreCible"_s});
    FIndexMedia = CreerIndex(false, {u"Media"_s});
    FIndexEntete = CreerIndex(false, {u"NumeroEntete"_s});
    FIndexFichierExterne = CreerIndex(false, {u"NumeroFichierExterne"_s});
    // The indexes offered here cover fields that refer to other rows: the template, the recipient
    // with its genre, the letterhead and the external file.
    Referencements().ProposerIndex(*FIndexLettreType);
    Referencements().ProposerIndex(*FIndexGenreDestinataire);
    Referencements().ProposerIndex(*FIndexEntete);
    Referencements().ProposerIndex(*FIndexFichierExterne);
}

void TXiLettreEnvoyeeCP::DeclarerReferencements() {
    // The parent's references are declared first, then the three of this class; a subclass must in
    // turn call this method to keep them.
    TXiLettreEnvoyeeCP_Base::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntete"_s}, &FEntetes, true);
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiers, true);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeEntete(uint32_t AEntete) const {
    return NumerosDeChamp(*FIndexEntete, &TypeLettreEnvoyeeCP::NumeroEntete, AEntete);
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeFichierExterne(uint32_t AFichier) const {
    return NumerosDeChamp(*FIndexFichierExterne, &TypeLettreEnvoyeeCP::NumeroFichierExterne,
                          AFichier);
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeLettreEnvoyeeCP::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeGenreDestinataireEntreDates(int32_t AGenre,
                                                                           double ADebut,
                                                                           double AFin) const {
    TCardinalDynArray resultat;
    // Only the genre, the first field of this index, serves as key; the dates are tested row by
    // row in the loop.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexGenreDate, &TypeLettreEnvoyeeCP::GenreDestinataire_, AGenre, 1)) {
        const double date = Get(n)->DateEnvoi;
        // Both bounds are included: from 10.0 to 11.0, a letter dated 11.0 is kept and one dated
        // 11.5 is not. To cover a whole last day, AFin must carry its time of day.
        if (date >= ADebut && date <= AFin) resultat.append(n);
    }
    // The index groups rows by genre and date, so the numbers must be sorted to come out
    // increasing.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeDestinataire(uint32_t ADestinataire,
                                                            int32_t AGenre) const {
    // The braces zero the fields that aren't set. Only the two fields of the index searched below
    // need a value, and they must match the fields that index was created on.
    TypeLettreEnvoyeeCP cle{};
    cle.NumeroDestinataire = ADestinataire;
    cle.GenreDestinataire_ = AGenre;
    return FIndexDestinataireGenre->NumerosDeCle(&cle);
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeCible(uint32_t ACible, int32_t AGenre) const {
    TypeLettreEnvoyeeCP cle{};
    cle.NumeroCible = ACible;
    cle.GenreCible_ = AGenre;
    return FIndexCibleGenre->NumerosDeCle(&cle);
}

TCardinalDynArray TXiLettreEnvoyeeCP::LettresDeMedia(TypeMediaMessage AMedia) const {
    TCardinalDynArray resultat;
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->Media.Contient(AMedia)) resultat.append(n);
    return resultat;
}

QString TXiLettreEnvoyeeCP::GetLibelleLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLettreEnvoyeeCP::LibelleLettreType);
}

bool TXiLettreEnvoyeeCP::FichierLettreDisponible(uint32_t ANumero) const {
    const TypeLettreEnvoyeeCP *r = Get(ANumero);
    if (!r) return false;
    const TypeFichierExterne *f = FFichiers.Get(r->NumeroFichierExterne);
    // A letter whose file row is missing goes on with an empty name; only a missing letter returns
    // early.
    const QString chemin = f ? f->CheminRelatif_ : QString();
    // Keeps what follows the last backslash or colon. In C:\a\b.pdf the last separator is at 4, so
    // the name starts at 5 and is b.pdf; C:b.pdf gives b.pdf as well. With no separator both
    // searches give -1, and the whole string is kept from 0.
    const qsizetype separateur =
        std::max(chemin.lastIndexOf(QLatin1Char('\\')), chemin.lastIndexOf(QLatin1Char(':')));
    return FFichiers.ExisteFichier(GenreFichierLettreEnvoyee, chemin.mid(separateur + 1));
}
