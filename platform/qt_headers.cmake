# The Qt headers nearly every widget file includes, compiled once per preset instead of once
# per file: the desktop side spends most of its build time parsing them.
set(KAL_QT_PRECOMPILED_HEADERS
    <QAccessible> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMouseEvent> <QPainter>
    <QPlainTextEdit> <QPushButton> <QString> <QStyle> <QTimer> <QWidget> <string> <vector>)
