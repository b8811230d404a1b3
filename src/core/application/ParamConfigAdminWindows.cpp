/*
 * Turns the administration tool's parameters into one line of text and back. VersTexte lists the
 * elements in a fixed order and joins them with escapes; DepuisTexte splits the text and reads
 * each element by its position. The two must therefore change together, along with the element
 * count and the tag.
 */
#include "core/application/ParamConfigAdminWindows.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/texte/Chaine.h"

#include <array>

TAV_RESSOURCE(ParamConfigAdminWindows, RS_ParametreIncorrect, "Paramètre incorrect")

namespace {

constexpr QChar CSeparateur = u';';
constexpr QChar CEchappement = u'\\';
// Counts the "CAW2" tag too, so the positions run from 0 to 21.
constexpr int CNombreElements = 22;

// Indexed by the value of TypeGenreActionServiceWindows, so the order must match the enum:
// GASW_Demarrage is 5 in both. The text carries the identifier, not the number.
constexpr std::array<const char16_t *, 7> CActions = {u"GASW_Aucune",
                                                      u"GASW_Creation",
                                                      u"GASW_CreationDemarrage",
                                                      u"GASW_Suppression",
                                                      u"GASW_SuppressionServicesWindowsOrlek",
                                                      u"GASW_Demarrage",
                                                      u"GASW_Arret"};

[[noreturn]] void ParametreIncorrect() {
    throw Exception(ChargerChaineRessourceTraduite(ParamConfigAdminWindows_RS_ParametreIncorrect));
}

QString BooleenVersTexte(bool AValeur) {
    return AValeur ? QStringLiteral("-1") : QStringLiteral("0");
}

// Strict inverse of BooleenVersTexte: "1", "true" or an empty text raises.
bool TexteVersBooleen(const QString &ATexte) {
    if (ATexte == u"-1") return true;
    if (ATexte == u"0") return false;
    ParametreIncorrect();
}

} // namespace

QString TypeParamConfigAdminWindows::VersTexte() const {
    const auto &s = ServiceWindows;
    const QStringList elements{
        QStringLiteral("CAW2"),
        BooleenVersTexte(ModeSilencieux),
        BooleenVersTexte(SansMessageReussite),
        QStringLiteral("%1").arg(Affichages.Octets()[0], 2, 16, QChar(u'0')).toUpper(),
        Titre,
        BooleenVersTexte(SignalementSvcMiseAJour),
        DossierConfig,
        UrlAReserver,
        FiltreReservations,
        HotePourLiaisonSni,
        QString::number(InfoProxyHttp.GenreConfig),
        InfoProxyHttp.ServeurProxy,
        InfoProxyHttp.PasDeProxyPour,
        QString::fromUtf16(CActions[s.Action]),
        s.NomApplication,
        s.Identifiant,
        s.Titre,
        s.Description,
        s.Executable,
        s.LigneDeCommande,
        s.CritereTitre,
        JoindreChainesEchappees(s.Dependances, CSeparateur, CEchappement)};
    // The dependencies, already joined into one element, are escaped a second time here, so their
    // separators do not split the outer list.
    return JoindreChainesEchappees(elements, CSeparateur, CEchappement);
}

TypeParamConfigAdminWindows TypeParamConfigAdminWindows::DepuisTexte(const QString &ATexte) {
    const QStringList e = DecouperChainesEchappees(ATexte, CSeparateur, CEchappement);
    // The count is tested first, which makes every index used below valid, e[0] included.
    if (e.size() != CNombreElements || e[0] != u"CAW2") ParametreIncorrect();
    TypeParamConfigAdminWindows r;
    r.ModeSilencieux = TexteVersBooleen(e[1]);
    r.SansMessageReussite = TexteVersBooleen(e[2]);
    bool ok = false;
    const uint32_t affichages = e[3].toUInt(&ok, 16);
    // Three displays make 7 the highest set: "05" passes, "08" raises.
    if (!ok || affichages > 7) ParametreIncorrect();
    r.Affichages.Octets()[0] = uint8_t(affichages);
    r.Titre = e[4];
    r.SignalementSvcMiseAJour = TexteVersBooleen(e[5]);
    r.DossierConfig = e[6];
    r.UrlAReserver = e[7];
    r.FiltreReservations = e[8];
    r.HotePourLiaisonSni = e[9];
    // Only checked to be an unsigned number: an empty or negative text raises, while an unknown
    // type passes.
    r.InfoProxyHttp.GenreConfig = e[10].toUInt(&ok);
    if (!ok) ParametreIncorrect();
    r.InfoProxyHttp.ServeurProxy = e[11];
    r.InfoProxyHttp.PasDeProxyPour = e[12];
    auto &s = r.ServiceWindows;
    const auto action = std::find_if(CActions.begin(), CActions.end(), [&](const char16_t *AIdent) {
        return e[13] == QStringView(AIdent);
    });
    if (action == CActions.end()) ParametreIncorrect();
    // The position found is the enum value: "GASW_Suppression" is at 3. The test above must come
    // first, since the end position, 7, is no action.
    s.Action = TypeGenreActionServiceWindows(action - CActions.begin());
    s.NomApplication = e[14];
    s.Identifiant = e[15];
    s.Titre = e[16];
    s.Description = e[17];
    s.Executable = e[18];
    s.LigneDeCommande = e[19];
    s.CritereTitre = e[20];
    // Second split, on the element whose outer escapes the first split has removed.
    s.Dependances = DecouperChainesEchappees(e[21], CSeparateur, CEchappement);
    return r;
}
