/*
 * Holds the fixed list of eight offered languages and builds, for a language code, the disclaimer
 * window's captions, button words, method names and disclaimer body. The list is built once and
 * looked up by code. The body texts are rebuilt by the per-language builders on each
 * DisclaimerTextsFor call. French, German, Spanish and Portuguese have their own captions; every
 * other code gets the English captions and body.
 */
#include "windows/DisclaimerTexts.h"

namespace tarnello::ui {

const QList<LanguageEntry>& Languages() {
    // A function-local static is built on the first call only, thread-safely since C++11, and
    // lives until the program ends, so the returned reference stays valid. Each entry's position
    // is its index for LanguageIndex and for the disclaimer window's per-language flag array, so
    // reordering the entries changes those indexes.
    static const QList<LanguageEntry> languages = {
        {"EN", "MenuBarLangGB", QStringLiteral("English"), QStringLiteral(" English "),
         QStringLiteral("Version July 2017")},
        {"FR", "MenuBarLangFR", QStringLiteral("Français"), QStringLiteral(" Français "),
         QStringLiteral("Version Juillet 2017")},
        {"DE", "MenuBarLangDE", QStringLiteral("Deutsch"), QStringLiteral(" Deutsch "),
         QStringLiteral("Version Juli 2017")},
        {"ES", "MenuBarLangES", QStringLiteral("Español"), QStringLiteral(" Español "),
         QStringLiteral("Versión Junio 2017")},
        {"PL", "MenuBarLangPL", QStringLiteral("Polski"), QStringLiteral(" Polski "),
         QStringLiteral("Wersja lipiec 2017")},
        {"IT", "MenuBarLangIT", QStringLiteral("Italiano"), QStringLiteral(" Italiano "),
         QStringLiteral("Versione luglio 2017")},
        {"PT", "MenuBarLangPT", QStringLiteral("Português"), QStringLiteral(" Português "),
         QStringLiteral("Versão Junho 2017")},
        {"RU", "MenuBarLangRU", QStringLiteral("Русский"), QStringLiteral(" Русский "),
         QStringLiteral("Версия июль 2017")},
    };
    return languages;
}

int LanguageIndex(const QString& code) {
    const auto& languages = Languages();
    // A linear, case-sensitive comparison against the ASCII code: "DE" gives 2, while "de" matches
    // nothing.
    for (int i = 0; i < languages.size(); ++i)
        if (code == QLatin1String(languages[i].code)) return i;
    // No match returns -1, which must be checked before indexing Languages().
    return -1;
}

namespace {

// Appends CR LF after every line, including the last, so {"a", "b"} gives "a\r\nb\r\n" and an
// empty list gives an empty string.
QString joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The English body has nine lines in this order: scope of the software, a notes heading and its
// note, a liability heading and its clause, a warning, a pointer to further information, the
// publisher's web constant and the mail line. It is built fresh on every call.
QString english() {
    return joinLines({
        QStringLiteral(
            "This software simplifies the selection of a steel sheet pile section based on Eurocode 3 - Part "
            "5 "
            "(2007) or on the allowable stress design (ASD). Please make sure the chosen method can be "
            "applied "
            "to your project before using the software. It can also take into account loss of steel due to "
            "corrosion."),
        QStringLiteral("Notes"),
        QStringLiteral("Some sheet pile sections are not available in all steel grades. Ferrovane develops "
                       "new sheet pile "
                       "ranges quite frequently. Latest updates on the website."),
        QStringLiteral("Liability"),
        QStringLiteral(
            "This free software is provided 'as is'. No guarantee that it works on every platform. "
            "By "
            "using this software you agree that neither Ferrovane nor the developer can be held liable for "
            "any "
            "possible error, misuse or misinterpretation. Some parameters / values may vary by country!"),
        QStringLiteral("Use it at your own risk!"),
        QStringLiteral(
            "Please visit the following website or contact the technical department for more information."),
        kPublisherWeb,
        QStringLiteral("e-mail: ") + kPublisherMail,
    });
}

QString french() {
    return joinLines({
        QStringLiteral(
            "Ce logiciel simplifie le choix d'une palplanche acier suivant la norme Eurocode 3 - Partie 5 "
            "(2007) "
            "ou suivant la méthode des contraintes admissibles (ASD). Veuillez vous assurer que la méthode "
            "choisie peut s'appliquer à votre projet avant d'utiliser le logiciel. Celui-ci peut tenir "
            "compte "
            "d'une perte d'épaisseur de l'acier due à la corrosion."),
        QStringLiteral("Notes"),
        QStringLiteral(
            "Quelques profils ne sont pas disponibles dans toutes les nuances d'acier. Ferrovane développe "
            "de "
            "nouveaux profils régulièrement. Veuillez vous assurer que les profils référencés sont encore "
            "disponibles (plus d'info sur le site internet). "),
        QStringLiteral("Responsabilité"),
        QStringLiteral(
            "Ce logiciel gratuit est mis à disposition “tel quel”, sans aucune garantie sur la compatibilité "
            "avec "
            "les différents systèmes d'exploitation. Si vous utilisez ce logiciel, vous acceptez "
            "implicitement "
            "que "
            "ni Ferrovane ni le développeur ne peuvent être tenus responsables d'éventuelles erreurs ou des "
            "mauvaises interprétations des résultats. Notez que certains paramètres / valeurs peuvent varier "
            "par pays\u00a0!"),
        QStringLiteral("L'utilisation se fait à vos propres risques\u00a0!"),
        QStringLiteral(
            "Pour plus de détails veuillez visiter le site internet ci-dessous ou contacter le service "
            "technique."),
        kPublisherWeb,
        QStringLiteral("courriel\u00a0: ") + kPublisherMail,
    });
}

// The German body also has nine lines. Its headings end with a colon, and its first paragraph
// names the national edition of the standard.
QString german() {
    return joinLines({
        QStringLiteral(
            "Dieses EDV-Programm vereinfacht die Auswahl von Stahlspundwandprofilen nach Eurocode 3 – Teil 5 "
            "[DIN EN 1993-5 (2010)] oder der zulässigen Stahlspannungen (ASD). Bitte vergewissern Sie sich, "
            "dass die ausgewählte Methode für die Bearbeitung Ihres Projektes genutzt werden darf. Die "
            "Verminderung der Wanddicke der Spundwandprofile infolge Korrosion kann bei Benutzung dieses "
            "Programmes berücksichtigt werden."),
        QStringLiteral("Anmerkungen:"),
        QStringLiteral(
            "Einige Spundwandprofile sind nicht in jeder Stahlsorte lieferbar. Ferrovane entwickelt neue "
            "Profile "
            "in kurzen Zeitabständen. Bitte informieren Sie sich über Produktneuerungen auf unserer "
            "Internetseite."),
        QStringLiteral("Haftungsausschluss:"),
        QStringLiteral(
            "Die Software wird, wie sie ist, kostenfrei zur Verfügung gestellt. Es wird keine Gewährleistung "
            "gegeben, dass das Programm mit jedem Betriebssystem nutzbar ist. Der Benutzer dieser "
            "Software verpflichtet sich, weder Ferrovane noch den Softwareentwickler für mögliche Fehler, "
            "falsche "
            "Anwendung oder Fehlauslegung verantwortlich zu machen. Einige Faktoren / Werte können von Land "
            "zu "
            "Land unterschiedlich sein!"),
        QStringLiteral("Der Benutzer benutzt diese Software auf eigene Verantwortung und Risiko! "),
        QStringLiteral("Bitte besuchen Sie folgende Internetseite oder sprechen Sie unsere Technische "
                       "Abteilung an, wenn "
                       "Sie weitere Informationen benötigen."),
        kPublisherWeb,
        QStringLiteral("E-Mail: ") + kPublisherMail,
    });
}

// The Spanish body follows the same nine-line layout, with headings ending in a colon.
QString spanish() {
    return joinLines({
        QStringLiteral(
            "Este programa simplifica la selección de secciones de tablestacas basándose en el Eurocódigo 3 "
            "- "
            "Parte 5 (2007) o según el método de la tensión admisible (ASD). Asegúrese de que el método "
            "seleccionado es aplicable a su proyecto antes de usar el programa. También puede considerar la "
            "pérdida de espesor por corrosión."),
        QStringLiteral("Notas:"),
        QStringLiteral(
            "Algunas secciones de tablestaca no están disponibles en todos los grados de acero. Ferrovane "
            "desarrolla nuevas secciones de tablestaca con frecuencia. Las últimas actualizaciones se "
            "encontrarán en la página web."),
        QStringLiteral("Responsabilidad:"),
        QStringLiteral(
            "Este programa es gratuito y se provee \"tal cual\". No se garantiza su correcto funcionamiento "
            "en "
            "todas las plataformas. La utilización de este programa implica que el usuario acepta "
            "que ni Ferrovane ni el desarrollador del programa tienen responsabilidad sobre cualquier "
            "posible "
            "error, uso erróneo o interpretación incorrecta. Algunos parámetros pueden variar entre "
            "diferentes "
            "países."),
        QStringLiteral("¡El uso de este software, y los resultados obtenidos con él, son por cuenta y riesgo "
                       "del usuario!"),
        QStringLiteral(
            "Por favor visite la siguiente página web o contacte con el departamento técnico para más "
            "información."),
        kPublisherWeb,
        QStringLiteral("e-mail: ") + kPublisherMail,
    });
}

} // namespace

// Picks the branch by exact, case-sensitive code. FR, DE, ES and PT have their own captions. Every
// other code, including EN, PL, IT, RU and lowercase codes, takes the English branch.
DisclaimerTexts DisclaimerTextsFor(const QString& code) {
    // Default-constructed, then replaced whole by the single aggregate of whichever branch runs.
    DisclaimerTexts t;
    if (code == QLatin1String("FR")) {
        // The braced values follow the struct's field order: language title, question, text group
        // title, yes, no, the two method names, body. Swapping two string entries still compiles
        // without warning. Method name 0 is the limit-state standard and 1 is ASD, matching the
        // window's index 0 for the first method.
        t = {QStringLiteral(" Langue "),
             QStringLiteral(" Acceptez-vous les conditions d'utilisation ci-dessus\u00a0? "),
             QStringLiteral(" Clauses d'utilisation && de responsabilité "),
             QStringLiteral("Oui"),
             QStringLiteral("Non"),
             {QStringLiteral(" Eurocode 3 - Partie 5"), QStringLiteral(" ASD - Contraintes admissibles")},
             french()};
    } else if (code == QLatin1String("DE")) {
        // The doubled && shows as one literal ampersand; a single & would instead underline the
        // next letter as a mnemonic.
        t = {QStringLiteral(" Sprache "),
             QStringLiteral(" Stimmen Sie dem Gewährleistungs- && Haftungsausschluss zu? "),
             QStringLiteral(" Gewährleistungs- && Haftungsausschluss "),
             QStringLiteral("Ja"),
             QStringLiteral("Nein"),
             {QStringLiteral(" Eurocode 3 - Teil 5"), QStringLiteral(" ASD - Klassische Methode")},
             german()};
    } else if (code == QLatin1String("ES")) {
        t = {QStringLiteral(" Idioma "),
             QStringLiteral(" ¿Acepta Ud. las cláusulas de responsabilidad? "),
             QStringLiteral(" Aviso legal y responsabilidad "),
             QStringLiteral("Sí"),
             QStringLiteral("No"),
             {QStringLiteral(" Eurocódigo 3 - Parte 5"), QStringLiteral(" ASD - Método clásico")},
             spanish()};
    } else if (code == QLatin1String("PT")) {
        // Portuguese captions are paired with english() for the body.
        t = {QStringLiteral(" Língua "),
             QStringLiteral(" Aceita as cláusulas de responsabilidade? "),
             QStringLiteral(" Aviso legal e responsabilidade "),
             QStringLiteral("Sim"),
             QStringLiteral("Não"),
             {QStringLiteral(" Eurocódigo 3 - Parte 5"), QStringLiteral(" ASD - Método clássico")},
             english()};
    } else {
        // As in every branch, the captions carry a leading and a trailing space.
        t = {QStringLiteral(" Language "),
             QStringLiteral(" Do you accept the liability clauses above? "),
             QStringLiteral(" Disclaimer && liability "),
             QStringLiteral("Yes"),
             QStringLiteral("No"),
             {QStringLiteral(" Eurocode 3 - Part 5"), QStringLiteral(" ASD - Allowable Stress Design")},
             english()};
    }
    return t;
}

} // namespace tarnello::ui
