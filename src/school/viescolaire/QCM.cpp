/*
 * Manages questionnaires and their publishers, and works out where a questionnaire's document is
 * filed. The base classes create the indexes and declare the references; the derived classes add
 * the queries. An owner or author is a pair, a genre naming the table and a number within it, so
 * both parts go into the keys. The file name comes from the external file row and the folder from
 * the owner's row, and callers join the two.
 */
#include "school/viescolaire/QCM.h"

#include "core/dates/DateHeure.h"
#include "core/systeme/Path.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/RepertoireGenreIndividu.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The name index is unique, which is why NumeroEditeurDeNom can return a single number.
TXiQCMEditeur_Base::TXiQCMEditeur_Base()
    : TXiClientServeur(u"TXiQCMEditeur"_s), FIndexNom(CreerIndex(true, {u"NomEditeur"_s})) {}

QString TXiQCMEditeur::NomEditeur(uint32_t AEditeur) const {
    return ChampOu(Get(AEditeur), &TypeQCMEditeur::NomEditeur);
}

uint32_t TXiQCMEditeur::NumeroEditeurDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeQCMEditeur::NomEditeur, ANom);
}

TXiQCM_Base::TXiQCM_Base(TXiFichierExterne &AFichiers, TXiMatiere &AMatieres, TXiNiveau &ANiveaux,
                         TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                         TXiQCMEditeur &AEditeurs)
    : TXiClientServeur(u"TXiQCM"_s), FFichiers(AFichiers), FMatieres(AMatieres), FNiveaux(ANiveaux),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FEditeurs(AEditeurs),
      FIndexProprietaireMatiereNiveau(
          CreerIndex(false, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s, u"NumeroMatiere"_s,
                             u"NumeroNiveau"_s})),
      FIndexProprietaireLibelle(
          CreerIndex(true, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s, u"Libelle"_s})),
      FIndexFichier(CreerIndex(false, {u"NumeroFichierExterne"_s})),
      FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"_s})),
      FIndexNiveau(CreerIndex(false, {u"NumeroNiveau"_s})),
      FIndexAuteur(CreerIndex(false, {u"GenreAuteur"_s, u"NumeroAuteur"_s})) {
    for (auto *i : {FIndexProprietaireMatiereNiveau, FIndexProprietaireLibelle, FIndexFichier,
                    FIndexMatiere, FIndexNiveau, FIndexAuteur})
        Referencements().ProposerIndex(*i);
}

void TXiQCM_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiers, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
    const TInfoType *genre = InfoType<TypeGenreProprietaireQuestionnaire>();
    // The table a number points to depends on the genre column of the same row, so the reference
    // is declared with both columns. The owner below works the same way, independently of the
    // author.
    DeclarerReferencementParGenre(genre, false, {u"NumeroAuteur"_s}, u"GenreAuteur"_s, false);
    DeclarerReferencementParGenre(genre, false, {u"NumeroProprietaire"_s}, u"GenreProprietaire"_s,
                                  false);
}

void TXiQCM::ValeursParDefautDe(TypeQCM &ARecord) const {
    // The inherited defaults go first so that the values below override them.
    TXiQCM_Base::ValeursParDefautDe(ARecord);
    ARecord.DateDeCreation = Maintenant();
    ARecord.GenreProprietaire = GPQ_Professeur;
    ARecord.Diffusion = DQCM_Prive;
    ARecord.Parametres = {PQCM_AutoriserLaNavigation};
    ARecord.ModeCorrection = FBQ_CorrigeALaFin;
}

int32_t TXiQCM::NombreQuestionsTotal(uint32_t AQCM) const {
    return ChampOu(Get(AQCM), &TypeQCM::NombreQuestionsTotal);
}

QString TXiQCM::NomFichierQCM(uint32_t AQCM) const {
    const TypeQCM *qcm = Get(AQCM);
    if (!qcm) return QString();
    const QString nom = FFichiers.GetNomFichier(qcm->NumeroFichierExterne);
    // Cuts after the last separator of the three kinds, whichever system wrote the name:
    // "C:\docs\a.xml" gives "a.xml" and "C:a.xml" gives the same. With no separator the largest
    // position is -1, so the name is kept whole from index 0.
    const qsizetype coupure =
        std::max({nom.lastIndexOf(u'\\'), nom.lastIndexOf(u'/'), nom.lastIndexOf(u':')});
    const QString r = nom.mid(coupure + 1);
    // Callers join the name to the owner's folder: a stored ".." must not climb out of it.
    if (r.isEmpty()) return r;
    try {
        // The combined path is discarded; the call serves to raise EArgumentException on a name it
        // refuses, which becomes an empty result. The folder given here is just something to
        // combine with.
        TPath::CombinerNomExterne(u"QCM"_s, r);
    } catch (const EArgumentException &) {
        return QString();
    }
    return r;
}

uint32_t TXiQCM::NumeroQCMDeFichier(TypeGenreProprietaireQuestionnaire AGenre,
                                    uint32_t AProprietaire, const QString &AFichier) const {
    // No index holds file names, so the owner's questionnaires are read one by one. Their label
    // order decides which is returned when several share a file name.
    for (const uint32_t n : QCMsDuProprietaire(AProprietaire, AGenre))
        if (QString::compare(NomFichierQCM(n), AFichier, Qt::CaseSensitive) == 0) return n;
    return 0;
}

TCardinalDynArray TXiQCM::QCMsDuGenreProprietaire(TypeGenreProprietaireQuestionnaire AGenre) const {
    // Matches the genre alone, the first of three columns, leaving owner number and label to sort
    // the result.
    return NumerosDeChamp(*FIndexProprietaireLibelle, &TypeQCM::GenreProprietaire, AGenre, 1);
}

namespace {
// By TypePaysDistribution, as the teachers' and staff's folders are named.
QString RepertoireEditeurs(TypePaysDistribution APays) {
    switch (APays) {
    case ITALIE: return u"EDITORI"_s;
    case PAYSBAS: return u"REDACTIE"_s;
    case ANGLETERRE:
    case USA: return u"EDITORS"_s;
    // Countries without a case of their own get the French folder name.
    default: return u"EDITEURS"_s;
    }
}
} // namespace

QString TXiQCM::RepertoireProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                       uint32_t AProprietaire, TypePaysDistribution APays) const {
    QString dossier;
    uint32_t ident = 0;
    switch (AGenre) {
    case GPQ_Professeur:
        dossier = NomRepertoireGenreIndividu(GI_Professeur, APays);
        // GetExistant raises on a missing owner, so no path is built for one. The genre decides
        // which table is read, since the same number may exist in several.
        ident = FProfesseurs.GetExistant(AProprietaire).Ident;
        break;
    case GPQ_Personnel:
        dossier = NomRepertoireGenreIndividu(GI_Personnel, APays);
        ident = FPersonnels.GetExistant(AProprietaire).Ident;
        break;
    case GPQ_Editeur:
        dossier = RepertoireEditeurs(APays);
        ident = FEditeurs.GetExistant(AProprietaire).Ident;
        break;
    }
    // The stored form of document paths, whatever the platform.
    return dossier + u'\\' + QString::number(ident) + u'\\';
}

uint32_t TXiQCM::NumeroQCM(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                           const QString &ALibelle) const {
    TypeQCM cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    cle.Libelle = ALibelle;
    // The full key of a unique index, so at most one questionnaire can match; two owners may use
    // the same label.
    return FIndexProprietaireLibelle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiQCM::QCMsDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeQCM::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiQCM::QCMsDuNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeQCM::NumeroNiveau, ANiveau);
}

TCardinalDynArray TXiQCM::QCMsDeLAuteur(uint32_t AAuteur,
                                        TypeGenreProprietaireQuestionnaire AGenre) const {
    TypeQCM cle{};
    cle.GenreAuteur = AGenre;
    cle.NumeroAuteur = AAuteur;
    // Both columns are needed: teacher 5 and staff member 5 are different authors.
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray TXiQCM::QCMsDuProprietaire(uint32_t AProprietaire,
                                             TypeGenreProprietaireQuestionnaire AGenre) const {
    TypeQCM cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    // Matches two columns of three; the label left over sets the order, on which
    // NumeroQCMDeFichier relies for its first match.
    return FIndexProprietaireLibelle->NumerosDeCle(&cle, 2);
}
