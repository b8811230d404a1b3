#include "school/tables/Codage.h"

#include "core/crypto/Aleatoire.h"
#include "core/crypto/ChiffrementSecrets.h"
#include "core/socle/Locale.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr TypePwdChar CategoriesPwd[] = {tcNum, tcLet, tcMin, tcMaj, tcSpe};

// Per thread: a test's source never leaks into another thread's draws.
thread_local ISourceAleatoire *GSourceImposee = nullptr;

// One random character of AAlphabet, taken out of it when ARetirer.
QChar TirerCaractere(QString &AAlphabet, bool ARetirer) {
    const int32_t k = TCustomCodage::TirageUniforme(int32_t(AAlphabet.size()));
    const QChar c = AAlphabet.at(k);
    if (ARetirer) AAlphabet.remove(k, 1);
    return c;
}

QString TirerDansReserve(int32_t ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles) {
    QString reserve;
    for (const TypePwdChar c : CategoriesPwd)
        if (APossibles.Contient(c)) reserve += TCustomCodage::AlphabetGeneration(c);
    QString r;
    for (int32_t i = 0; i < ANombreCaracteres && !reserve.isEmpty(); ++i)
        r += TirerCaractere(reserve, ASansRepetition);
    return r;
}

void Retirer(std::vector<TypePwdChar> &AListe, TypePwdChar ACategorie) {
    std::erase(AListe, ACategorie);
}

} // namespace

QString TCustomCodage::AlphabetVerification(TypePwdChar ACategorie) {
    switch (ACategorie) {
    case tcNum: return u"0123456789"_s;
    case tcLet: return u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    case tcMin: return u"abcdefghijklmnopqrstuvwxyz"_s;
    case tcMaj: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    case tcSpe: break;
    }
    return {};
}

QString TCustomCodage::AlphabetGeneration(TypePwdChar ACategorie) {
    switch (ACategorie) {
    case tcNum: return u"23456789"_s;
    case tcLet: return u"abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ"_s;
    case tcMin: return u"abcdefghjkmnpqrstuvwxyz"_s;
    case tcMaj: return u"ABCDEFGHJKMNPQRSTUVWXYZ"_s;
    case tcSpe: return u"&$*%!?#@+="_s;
    }
    return {};
}

TSourceAleatoireImposee::TSourceAleatoireImposee(ISourceAleatoire &ASource)
    : FPrecedente(GSourceImposee) {
    GSourceImposee = &ASource;
}

TSourceAleatoireImposee::~TSourceAleatoireImposee() { GSourceImposee = FPrecedente; }

int32_t TCustomCodage::TirageUniforme(int32_t ANombre) {
    if (ANombre <= 1) return 0;
    // The largest multiple of ANombre in 2^32: a draw at or above it would favour the
    // lowest values.
    constexpr uint64_t Plage = uint64_t(1) << 32;
    const uint64_t borne = Plage - Plage % uint64_t(ANombre);
    uint32_t v;
    do {
        if (GSourceImposee)
            v = GSourceImposee->Mot32();
        else
            OctetsAleatoires(&v, sizeof v);
    } while (v >= borne);
    return int32_t(v % uint32_t(ANombre));
}

QString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                       TypesPwdChar APossibles, TypesPwdChar AObligatoires) {
    return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires,
                           OccurencesSansLimite);
}

QString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                       TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                       const TypeOccurences &AOccurencesMax) {
    if (AObligatoires.EstVide())
        return TirerDansReserve(ANombreCaracteres, ASansRepetition, APossibles);

    std::array<QString, 5> alphabets;
    TypeOccurences restes = AOccurencesMax;
    std::vector<TypePwdChar> obligatoires, utilisables;
    TypesPwdChar enAttente;
    for (const TypePwdChar c : CategoriesPwd) {
        alphabets[c] = AlphabetGeneration(c);
        if (AObligatoires.Contient(c)) {
            obligatoires.push_back(c);
            enAttente.Inclure(c);
        }
        if (AObligatoires.Contient(c) || APossibles.Contient(c)) utilisables.push_back(c);
    }

    QString r;
    for (int32_t i = 0; i < ANombreCaracteres; ++i) {
        int32_t nbEnAttente = 0;
        for (const TypePwdChar c : CategoriesPwd)
            if (enAttente.Contient(c)) ++nbEnAttente;
        if (nbEnAttente == ANombreCaracteres - i) {
            for (const TypePwdChar c : CategoriesPwd)
                if (enAttente.Contient(c)) r += TirerCaractere(alphabets[c], false);
            break;
        }
        const TypePwdChar c = utilisables[TirageUniforme(int32_t(utilisables.size()))];
        const int32_t k = TirageUniforme(int32_t(alphabets[c].size()));
        r += alphabets[c].at(k);
        enAttente.Exclure(c);
        if (restes[c] != -1) --restes[c];
        if (restes[c] == 0) {
            Retirer(obligatoires, c);
            Retirer(utilisables, c);
        } else if (ASansRepetition) {
            alphabets[c].remove(k, 1);
            if (alphabets[c].isEmpty()) {
                Retirer(obligatoires, c);
                Retirer(utilisables, c);
            }
        }
        if (obligatoires.empty()) break;
    }
    return r;
}

bool TCustomCodage::VerifierString(const QString &AString, int32_t ANbCaracteresMin,
                                   bool ASansRepetition, TypesPwdChar AObligatoires,
                                   const QStringList &AChainesInterdites,
                                   const TypeOccurences &AOccurencesMin,
                                   TypesPwdChar &AErrTypesManquants, bool &AErrTropCourt,
                                   bool &AErrRepetitions, bool &AErrChaines) {
    AErrTypesManquants = {};
    AErrTropCourt = false;
    AErrRepetitions = false;
    AErrChaines = false;
    std::array<int32_t, 5> compteurs{};

    if (ASansRepetition)
        for (qsizetype i = 0; i < AString.size() && !AErrRepetitions; ++i)
            AErrRepetitions = AString.indexOf(AString.at(i), i + 1) >= 0;
    AErrTropCourt = AString.size() < ANbCaracteresMin;

    if (!AObligatoires.EstVide()) {
        for (const QChar car : AString) {
            bool reconnu = false;
            for (const TypePwdChar c : {tcNum, tcLet, tcMin, tcMaj})
                if (AlphabetVerification(c).contains(car)) {
                    ++compteurs[c];
                    reconnu = true;
                }
            if (!reconnu) ++compteurs[tcSpe];
        }
    }
    for (const TypePwdChar c : CategoriesPwd)
        if ((AObligatoires.Contient(c) && compteurs[c] == 0) ||
            (AOccurencesMin[c] != -1 && compteurs[c] > AOccurencesMin[c]))
            AErrTypesManquants.Inclure(c);

    // The lower-cased copies of the password are wiped like any plain secret.
    QString texte = Minuscules(AString);
    for (const QString &interdite : AChainesInterdites) {
        QString candidat = Minuscules(interdite);
        AErrChaines = texte == candidat;
        EffacerTexte(candidat);
        if (AErrChaines) break;
    }
    EffacerTexte(texte);

    return !AErrTropCourt && !AErrRepetitions && !AErrChaines && AErrTypesManquants.EstVide();
}
