#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/professeurs/Professeur.h"

#include <QString>

#include <cstdint>

// The owner of a programme chapter or element, in the table of its genre (required): the
// ministry, the national suggestions and the imported grids own no row and give 0 without
// error; a genre beyond the enumeration gives 0 and the genre's error.
namespace ProprietaireChapitreEltPgm {

inline const QString KGenre = QStringLiteral("ProprietaireChapitreEltPgm");

inline bool SansArticle(uint32_t AGenre) {
    return AGenre == GPC_Ministere || AGenre == GPC_SuggestionsLSUNov2016 ||
           AGenre == GPC_CompetenceImporteeDeGrilles;
}

inline uint32_t Lire(const TNetViVur &AForme, TypeGenreProprietaireChapitreEltPgm AGenre,
                     uint32_t AIdent, TPtr<IErreur> &AErreurs) {
    const uint32_t genre = uint32_t(AGenre);
    return SansArticle(genre)
               ? 0
               : AForme.TraduireIdentGenreEnNumero<TypeGenreProprietaireChapitreEltPgm>(
                     genre, AIdent, true, KGenre, AErreurs);
}

inline uint32_t Ecrire(const TNetViVur &AForme, TypeGenreProprietaireChapitreEltPgm AGenre,
                       uint32_t ANumero, TPtr<IErreur> &AErreurs) {
    const uint32_t genre = uint32_t(AGenre);
    return SansArticle(genre)
               ? 0
               : AForme.TraduireNumeroGenreEnIdent<TypeGenreProprietaireChapitreEltPgm>(
                     genre, ANumero, true, KGenre, AErreurs);
}

// Before 27.0.2 only a teacher's row was kept.
inline uint32_t LireAvant27_0_2(const TNetViVur &AForme, TypeGenreProprietaireChapitreEltPgm AGenre,
                                uint32_t AIdent, TPtr<IErreur> &AErreurs) {
    const TBaseViVur *b = AForme.BaseViVur();
    return AGenre == GPC_Professeur ? TraduireIdentEnNumero(b ? b->XiProfesseur : nullptr, AIdent,
                                                            true, &AForme, AErreurs)
                                    : 0;
}

} // namespace ProprietaireChapitreEltPgm
